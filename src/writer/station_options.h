#pragma once

#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// The options that rewrite single commands. Each rewrites params in place; all these commands
// are always written.

// Train folder: the selected train.
void HandleTrainFolder(Stack& params);
// Accuracy: with "Randomize track quality", a drawn accuracy of 1 to 4.
void HandleAccuracy(Stack& params);
// Adhesion: set or drawn as the adhesion option says.
void HandleAdhesion(Stack& params);
// sta and station with more than four parameters: the arrival and departure times
// through the timetable options (the first time met becomes the run's reference time), the
// starter aspect, the stop duration and the passenger ratio drawn as the options say, in that
// order.
void HandleStation(RunState& state, Stack& params);

}  // namespace korvex
