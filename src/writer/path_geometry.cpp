#include "writer/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "route/intermediate.h"
#include "writer/command_fields.h"
#include "writer/look_ahead.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kTiltingCantFactor = 500000;
constexpr int kMaxTiltingCant = 140;
constexpr double kFullBlock = ids::kBlockLength;
constexpr double kHalfBlock = kFullBlock / 2;
// A turn at least this steep at a change of path is shown with turnout markers.
constexpr float kTurnoutSlope = 0.01f;
constexpr int kTurnoutMarkerDistance = 800;
// Held-back markers that began closer than this before a turnout are dropped there.
constexpr int kMarkerClearance = 1600;

// The cant of a curve after the tilting rule: a tilting train takes the inverse of the cant,
// within the range a tilting train can lean.
int TiltedCant(int radius, int cant) {
  if (global.tilting == 0 || radius == 0) return cant;
  if (cant != 0) cant = kTiltingCantFactor / cant;
  return std::clamp(cant, -kMaxTiltingCant, kMaxTiltingCant);
}

// The turn over half a block of a curve of radius k, as the route's curves are folded into the
// path's turns. A radius of 0 along the path (the route's radius equals the path's offset) is
// taken as no curve.
double HalfBlockTurn(int k) {
  if (k == 0) return 0;
  return kHalfBlock / (k * std::cos(kHalfBlock / k));
}

// The turn over a whole block of a curve of radius k.
double BlockTurn(int k) {
  if (k == 0) return 0;
  return std::sin(kFullBlock / k) / std::cos(kFullBlock / k);
}

void WriteTurnoutMarkers(RunState& s, float turn) {
  BufferedFile* out = s.output;
  WriteHeldBackMarkers(s, static_cast<long long>(s.pos) - kMarkerClearance);
  if (static_cast<long long>(s.pos) - kTurnoutMarkerDistance > 0) {
    WriteValues(out, ids::kPosition, s.pos - kTurnoutMarkerDistance);
    WriteValues(out, ids::kTrackMarker, turn < 0 ? kTurnoutMarker3 : kTurnoutMarker4,
                kTurnoutMarkerDistance);
    WriteValues(out, ids::kPosition, s.pos);
  }
  WriteValues(out, ids::kTrackMarker, turn < 0 ? kTurnoutMarker : kTurnoutMarker2,
              kTurnoutMarkerDistance);
}

// The path's slope changes, or a straight curve stands in for the route's curve: the change
// goes into a turn command, with the group's own turn and curve commands folded into it.
void WriteTurn(RunState& s, float change) {
  float turn = change;
  Stack turns;
  if (GetCmd(s.input, &turns, ids::kTrackTurn, false, true, -1) && turns.Size() == 1) {
    turn = turn + turns.PopFloat(0, true);
  }
  Stack curve;
  bool found = GetCmd(s.input, &curve, ids::kTrackCurve, false, true, -1);
  if (found && !curve.IsEmpty()) {
    int radius = curve.PopInt(0, true);
    if (s.curveradius != 0) {
      turn = static_cast<float>(turn + HalfBlockTurn(PathRadius(s, s.curveradius)));
    }
    if (radius != 0) turn = static_cast<float>(turn + HalfBlockTurn(PathRadius(s, radius)));
    s.curveradius = radius;
    if (!curve.IsEmpty()) s.curvecant = TiltedCant(radius, curve.PopInt(0, true));
  } else if (!found && s.curveradius != 0) {
    turn = static_cast<float>(turn + BlockTurn(PathRadius(s, s.curveradius)));
  }
  if (turn != 0) WriteValues(s.output, ids::kTrackTurn, turn);
  if (std::fabs(turn) >= kTurnoutSlope && s.switched) WriteTurnoutMarkers(s, turn);
  if (s.turn != 0) {
    WriteValues(s.output, ids::kTrackCurve, 0, 0);
    s.curving = true;
  }
  s.lastturn = s.turn;
}

}  // namespace

int PathRadius(const RunState& s, int radius) {
  long long k = static_cast<long long>(radius) - SaturatingInt(s.track[s.curtrk].x);
  return static_cast<int>(std::clamp<long long>(k, INT_MIN, INT_MAX));
}

bool HandleCurve(RunState& s, Stack& params) {
  const int radius = params.PopInt(0, false);
  s.curveradius = radius;
  const int cant = FieldInt(params, 1, 0);
  s.curvecant = TiltedCant(radius, cant);
  // Only what the tilting train or the path changes is written anew.
  if (global.tilting != 0 && radius != 0) SetField(params, 1, s.curvecant);
  if (radius != 0 && PathRadius(s, radius) != radius) SetField(params, 0, PathRadius(s, radius));
  return true;
}

bool HandleMarker(RunState& s, Stack& params) {
  if (global.altpathchance <= 0) return true;
  std::string file;
  params.PopString(file, true, -1);
  s.markers.Push(file);
  s.markers.Push(s.pos);
  s.markers.Push(params.PopInt(0, true));
  return false;
}

void GetTurn(BufferedFile* file, int pos, float& turn, int railA, float xA, int railB, float xB) {
  int start = file->getpos();
  float xa = xA;
  float xb = xB;
  int p = pos;
  // 0: railA not seen yet; 1: railA seen; 2: the next block reached; 3: railB seen there.
  int state = 0;
  long long nextblock = static_cast<long long>(pos) + ids::kBlockLength;
  // The start of the block the reading has come to: this block, then the next one once its
  // boundary is read. A position before it means the route lays a stretch again (a repeat
  // section or an inserted file sets the positions back): what follows is not the course of
  // this block or the next, so the reading ends there and never covers more than these two
  // blocks. A step back within a block does not end the reading, and a route whose positions
  // never go back is read up to the second block boundary.
  long long blockstart = pos;
  std::string line;
  // Once railB's offset in the next block is known, nothing further can change the slope.
  while (state != 3 && file->getline(line, kIntermediateLineSize, true)) {
    int id = ids::LineId(line);
    if (id == ids::kPosition) {
      Stack params;
      GetParameters(line, &params);
      p = params.PopInt(p, true);
      if (p < blockstart) break;
      if (p % ids::kBlockLength != 0) continue;
      blockstart = p;
      if (p >= nextblock && state <= 1) state = 2;
      if (p > nextblock) break;
      continue;
    }
    if (id < ids::kTrackRailStart || id > ids::kTrackRailEnd) continue;
    Stack params;
    GetParameters(line, &params);
    if (params.IsEmpty()) continue;
    int rail = params.PopInt(-1, true);
    if ((rail != railA && rail != railB) || params.IsEmpty()) continue;
    if (state == 0 && rail == railA) {
      xa = params.PopFloat(xa, true);
      if (railA == railB) xb = xa;
      state = 1;
    } else if (state == 2 && rail == railB) {
      xb = params.PopFloat(xb, true);
      state = 3;
    }
  }
  file->setpos(start, 0);
  turn = (xb - xa) / ids::kBlockLength;
}

void WriteBlockGeometry(RunState& s) {
  if (!OnMainPath(s)) {
    GetTurn(s.input, s.pos, s.turn, s.prevtrk, s.track[s.prevtrk].x, s.curtrk, s.track[s.curtrk].x);
    GetTrk(s.input, s.track[s.curtrk], s.curtrk, true, false);
    // The group's first railtype command for rail 0 gives the main rail's type.
    Stack railtype;
    GetCmd(s.input, &railtype, ids::kTrackRailType, false, false, 0);
    if (railtype.Size() == 2) {
      railtype.Pop(true);
      s.track[0].railtype = railtype.PopInt(0, true);
    }
  }
  float change = s.turn - s.lastturn;
  if (change != 0 || (s.turn != 0 && s.curving)) {
    WriteTurn(s, change);
  } else if (s.turn == 0 && s.curving) {
    Stack curve;
    if (!GetCmd(s.input, &curve, ids::kTrackCurve, false, false, -1)) {
      int radius = s.curveradius == 0 ? 0 : PathRadius(s, s.curveradius);
      WriteValues(s.output, ids::kTrackCurve, radius, s.curvecant);
    }
    s.curving = false;
  }
}

void WriteHeldBackMarkers(RunState& s, long long droppedafter) {
  s.markers.Invert();
  std::string file;
  while (!s.markers.IsEmpty()) {
    s.markers.PopString(file, true, -1);
    int position = s.markers.PopInt(0, true);
    int distance = s.markers.PopInt(0, true);
    if (position > droppedafter) continue;
    WriteValues(s.output, ids::kPosition, position);
    WriteValues(s.output, ids::kTrackMarker, file, distance);
  }
}

}  // namespace korvex
