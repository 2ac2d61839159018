#pragma once

#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// The options that rewrite single commands. Each rewrites params in place; all these commands
// are written.

// Train folder: the selected train.
void HandleTrainFolder(Stack& params);
// Accuracy: with "Randomize track quality", a drawn accuracy of 1 to 4.
void HandleAccuracy(Stack& params);
// Adhesion: set or drawn as the adhesion option says.
void HandleAdhesion(Stack& params);
// The station options on a sta with more than four parameters, and on every station command:
// the arrival and departure times through the timetable options (the first time met becomes the
// run's reference time), the starter aspect, the stop duration and the passenger ratio drawn as
// the options say, in that order. Every field no option changes keeps the route's text.
void HandleSta(RunState& state, Stack& params);
// A station command has no stop duration or passenger ratio: with station wait or jam it is
// written (here) as the sta that means the same to the simulator, and the result is false.
bool HandleStation(RunState& state, Stack& params);

}  // namespace korvex
