#pragma once

#include <memory>

namespace korvex {

class BufferedFile;
class ProgressSink;

// Room of the text a directive found in the route is rebuilt into and evaluated to.
inline constexpr int kWholeDirectiveLength = 1040;

// Runs the directive language over a directive route file: clears the user tables, interprets
// file into a new text and puts that in its place. progress may be null.
void ProcessKVF(std::unique_ptr<BufferedFile>& file, ProgressSink* progress);

// Interprets in from its start and appends the result to out: plain text is copied, expression
// directives are replaced by their values, conditional blocks, repeat sections and definitions
// are carried out. An error shows its message and ends the run with the output written so far.
// The user tables are used as they stand. progress may be null.
void ProcessKVF_simple(BufferedFile* in, BufferedFile* out, ProgressSink* progress);

}  // namespace korvex
