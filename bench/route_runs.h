#pragma once

#include <string>

#include "bench/measuring.h"

namespace korvex::bench {

// What one run of the stages on a route measured, in milliseconds of processor time unless said
// otherwise, and kilobytes.
struct StageTimes {
  double expand = 0;  // pre-pass and, for a directive route, the interpreter
  double read = 0;    // the route reader's scan (Route2Intermediate without cleaning, less expand)
  double clean = 0;   // CleanIntFile on the raw form
  double write = 0;   // Intermediate2Route
  double chart = 0;   // Intermediate2Tech
  double whole = 0;   // Route2Intermediate with cleaning, then Intermediate2Route
  double wholeWall = 0;  // the same in wall time
  long peakKb = 0;       // peak resident memory of the whole run
  long chartPeakKb = 0;  // peak resident memory while the chart is written; -1: not measured
  long updates = 0;      // progress updates during the whole run
  long outputBytes = 0;
};

// Runs the stages on one route in a fresh working folder and prints what they took, for the
// process that started this one with --stages.
int RunStages(const std::string& route);

// What the runs of one route gave: the median time of each stage over the runs and the highest
// peaks; with plain passes, their median times and the median of the ratios of each run to the
// pass just before it.
struct RouteRuns {
  StageTimes t;
  Took sed;
  double timesSed = 0;
  double wallTimesSed = 0;
};

// Runs the route repeats times, each run a child process of its own (this program started again
// with --stages), so that the peak memory is that route's alone. With sed, each run follows a
// plain pass of sed over the same file, so that both see the machine as it is at the time.
bool MeasureRoute(const std::string& path, int repeats, bool sed, RouteRuns& result);

}  // namespace korvex::bench
