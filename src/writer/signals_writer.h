#pragma once

#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// Aspect speed limits are written only while no custom signal system gives its own speeds.
bool WritesAspectSpeeds();
// The route's run interval is written only without random signalling, which writes its own
// preceding train.
bool WritesRunInterval();
// The route's preceding train is written only without random signalling and under the
// default timetable.
bool WritesRoutePretrain();

// signal and sig: the label gains the distance to the next signal, the position follows
// the path, and a custom signal system writes its own signal in place of the command (then not
// written: the result is false); every other field keeps the route's text. The preceding-train
// entry follows.
bool HandleSignal(RunState& state, Stack& params);
// relay: the position follows the path; a custom signal system writes its own relay in
// place of the command (the result is then false).
bool HandleRelay(RunState& state, Stack& params);

// Under random signalling, the preceding train's time at the current position (after every
// signal, sig and sigf): interpolated along the current timetable leg (its start time on a leg
// without length) and shifted by a random offset of the chosen strength. Nothing before the first
// timetable time of the run. The times written ascend strictly, as the simulator requires.
void WritePrecedingTrain(RunState& state);
// Under random signalling, the preceding train's last entry 2000 m after the end of the route,
// a minute after the end of the last leg.
void WriteClosingPrecedingTrain(RunState& state);
// The speed text of a custom signal system, appended after everything else.
void WriteSignalSpeeds(RunState& state);

}  // namespace korvex
