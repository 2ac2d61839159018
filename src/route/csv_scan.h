#pragma once

#include <string_view>

#include "core/buffered_file.h"
#include "platform/progress_sink.h"

namespace korvex {

// Reads a route text in the CSV syntax into the raw intermediate form, statement by statement as
// the simulator cuts it: a statement ends at a comma outside parentheses or at a line end, and
// one that begins with ";" is a comment (in a directive route file, commentsToLineEnd, it runs
// to the line end). A number is a track position only as a statement of its own. A statement
// that a command of the table matches whole, by its own name, is written as that command's line;
// every other one is carried (route/carried_command.h), as are the statements that begin with
// "." in a namespace the table has no section for. progress may be null.
void ScanCsvRoute(std::string_view text, bool commentsToLineEnd, BufferedFile* out,
                  ProgressSink* progress);

}  // namespace korvex
