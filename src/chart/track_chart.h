#pragma once

#include "platform/progress_sink.h"

namespace korvex {

// The track chart written by "Tech chart", in the working folder.
inline constexpr const char* kChartFile = "chart.html";

// Reads the clean intermediate file "kvx.tmp" of the working folder and writes "chart.html": an
// HTML table with one row per 25 m position at which the rails changed, three cells per rail 0 to
// 15 (the walls and dikes on one side, the rail itself, those on the other side), the rails a
// train can take at switch points highlighted and each station named in the next row. False when
// "kvx.tmp" cannot be read or the page could not be written (which is reported to the user).
// progress may be null.
bool Intermediate2Tech(ProgressSink* progress);

}  // namespace korvex
