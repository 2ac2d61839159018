#pragma once

#include "core/buffered_file.h"
#include "core/stack.h"

namespace korvex {

// Writes command id into the output route through its output template: commands up to
// ids::kLastOwnLine start on a line of their own; each "+" of the template but the last takes the
// next parameter, the last takes all that remain, joined with ";", and a "+" with none left writes
// nothing. Parameters are taken from the top of params as texts of at most 510 characters. A meta
// record writes only the line break. Returns the length of the template (0 for an id without one).
int WriteCommand(BufferedFile* out, int id, Stack* params);

// Puts values on top of params so that the first one given ends on top: the parameters of a
// command are handed on in their written order.
inline void PutBack(Stack&) {}
template <typename First, typename... Rest>
void PutBack(Stack& params, First first, Rest... rest) {
  PutBack(params, rest...);
  params.Push(first);
}

// Writes command id with the given parameters, in order. Numbers appear in the stack's text
// forms: integers as "%d", floats with six decimals.
template <typename... Values>
void WriteValues(BufferedFile* out, int id, Values... values) {
  Stack params;
  PutBack(params, values...);
  WriteCommand(out, id, &params);
}

}  // namespace korvex
