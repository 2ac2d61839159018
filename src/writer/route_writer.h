#pragma once

#include "platform/progress_sink.h"
#include "writer/template_expansion.h"

namespace korvex {

// The identifier written at the end of every output route, which developer mode passes on to
// the simulator.
inline constexpr const char* kRouteDeveloperId = "58302697";

// Converts the clean intermediate file "kvx.tmp" into the output route global.tempcsv, applying
// the starting options. progress receives 0 to 100 (it may be null). False when "kvx.tmp" cannot
// be read or no room can be had for the output (nothing is written then), or when the output
// could not be written; each is reported to the user.
bool Intermediate2Route(ProgressSink* progress);

}  // namespace korvex
