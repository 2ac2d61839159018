#pragma once

namespace korvex {

class Launcher;
class ProgressSink;

// The choice codes of the "Starting options" dialog.
inline constexpr int kChoiceStartBve = 1;
inline constexpr int kChoiceCancel = 2;
inline constexpr int kChoiceProcessOnly = 6;
inline constexpr int kChoiceTechChart = 7;

// Every choice but "Cancel" stores the options and starts a processing run.
inline constexpr bool IsProcessingChoice(int choice) {
  return choice != kChoiceCancel;
}

// What both programs do first: seed the random generator from the clock, reset and load the
// settings, and put back signal bitmaps that an earlier run exchanged.
void StartUp();

// One processing run for choice 1 ("Start BVE"), 6 ("Process only") or 7 ("Tech chart"):
// the route selected in global goes through every stage in order, and for choice 1 the simulator
// is started on the output route by launcher (not null then). True when the run's output was
// written and, for choice 1, the simulator was started; every failure has been reported to the
// user.
bool RunProcessing(int choice, ProgressSink* progress, Launcher* launcher);

}  // namespace korvex
