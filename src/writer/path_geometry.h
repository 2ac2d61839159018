#pragma once

#include <climits>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// Turnout marker images the output route names; Korvex does not create them.
inline constexpr const char* kTurnoutMarker = "KVX\\objs\\turnout.gif";
inline constexpr const char* kTurnoutMarker2 = "KVX\\objs\\turnout2.gif";
inline constexpr const char* kTurnoutMarker3 = "KVX\\objs\\turnout3.gif";
inline constexpr const char* kTurnoutMarker4 = "KVX\\objs\\turnout4.gif";

// The radius, along the rail the path follows, of a curve of the route's main rail: the radius
// less the path's offset from the main rail in whole metres.
int PathRadius(const RunState& state, int radius);

// curve: the tilting rule on the cant, the radius taken along the path; the fields neither
// changes keep the route's text. Always written.
bool HandleCurve(RunState& state, Stack& params);
// marker: held back while alternative paths are enabled (not written now), else written.
bool HandleMarker(RunState& state, Stack& params);

// The lateral slope of the path from rail railA in the block that begins at pos to rail railB in
// the block after it, from the offsets the following lines give (xA and xB where they give
// none). May read past the position group, up to the second block boundary or to a position
// before the block it has come to, where the route goes back over a stretch; the reading
// position is restored.
void GetTurn(BufferedFile* file, int pos, float& turn, int railA, float xA, int railB, float xB);

// At a block boundary: turns the output's main rail along the path, folds the route's curves
// into the turn while the path turns, gives the route's curve back once it runs parallel again,
// and marks a turnout where a change of path turns the train.
void WriteBlockGeometry(RunState& state);

// Writes the held-back markers, earliest first, each at its own position; those that stood after
// droppedafter are dropped. The stack is empty afterwards.
void WriteHeldBackMarkers(RunState& state, long long droppedafter = LLONG_MAX);

}  // namespace korvex
