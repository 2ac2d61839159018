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

// What a processing run achieved; every failure has been reported to the user.
enum class RunOutcome {
  // Nothing was produced: the route could not be read or the output not written, or for "Start
  // BVE" the signal bitmaps could not be engaged with a restore record.
  kFailed,
  kWritten,    // the output was written, but "Start BVE" could not start the simulator
  kCompleted,  // the output was written and, for "Start BVE", the simulator started
};

// One processing run for choice kChoiceStartBve, kChoiceProcessOnly or kChoiceTechChart: the
// route selected in global goes through every stage in order, and for kChoiceStartBve the
// simulator is started on the output route by launcher (not null then).
RunOutcome RunProcessing(int choice, ProgressSink* progress, Launcher* launcher);

}  // namespace korvex
