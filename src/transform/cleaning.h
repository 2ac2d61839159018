#pragma once

#include <memory>

#include "core/buffered_file.h"
#include "platform/progress_sink.h"

namespace korvex {

// Turns the raw intermediate form into the clean form, which takes its place in fs. The first
// pass gathers the spacing of counted signals, the stations with their times and the switch
// points of the rails; the second writes every line that stays, with one section line before
// the first line that needs another namespace (a section line, or a carried With header for a
// namespace the table has no section for), and the meta records of what the first pass found:
// the path pairs and the leg to the next station before a position, the distance to the next
// counted signal before a signal. Repeated positions and developer ids are dropped.
// progress runs from 0 to 100 in each pass; it may be null.
void CleanIntFile(std::unique_ptr<BufferedFile>& fs, ProgressSink* progress);

}  // namespace korvex
