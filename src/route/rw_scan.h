#pragma once

#include <string_view>

#include "core/buffered_file.h"
#include "platform/progress_sink.h"

namespace korvex {

// Reads a route text in the RW syntax into the raw intermediate form, line by line as the
// simulator reads it:
// - the free description before the first section header ("[...]" at the start of a line) is
//   the route's comment, carried as Route.Comment;
// - a ";" outside parentheses begins a comment that runs to the line end;
// - a [Railway] line is a track position, then track commands, each after an "@" ("@Curve(500)",
//   "@DikeEnd"), its first one also without it; every other line is one "Key = Value" statement
//   of its section;
// - the first [Railway] header is followed by the rail height an RW route begins with.
// A statement that a command of the table matches whole is written as that command's line (with
// the RW reshaping of route/reshape.h); every other one is carried in its CSV form: "@Foo(a,b)"
// as ".Foo a;b", "Key = Value" as ".Key Value", a header that the table does not know as a With
// header. progress may be null.
void ScanRwRoute(std::string_view text, BufferedFile* out, ProgressSink* progress);

// Whether a line of text is one of the RW section headers that the command table knows
// ([Route], [Train], [Object], [Cycle], [Railway]).
bool HasRwSectionHeader(std::string_view text);

}  // namespace korvex
