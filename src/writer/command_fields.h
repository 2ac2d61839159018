#pragma once

#include <string>

#include "core/stack.h"

namespace korvex {

// The fields of one command's parameters (field 0 the first, on top of the stack) as the
// simulator reads them, and the replacement of single fields, so that a handler rewrites only
// what an option or the rail exchange changes and every other field keeps the route's text.

// Whether field i is absent or blank: the simulator then keeps the value it holds.
bool IsOmitted(const Stack& params, int i);
// Field i as a number; held when it is omitted.
int FieldInt(const Stack& params, int i, int held);
float FieldFloat(const Stack& params, int i, float held);
// The side of a wall or dike in field i: -1 left, 0 both, 1 right, in a digit or a word ("L",
// "Left", "B", "Both", "R", "Right", any letter case). False when the field is omitted or names no
// side: the simulator then rejects the command.
bool FieldSide(const Stack& params, int i, int& side);

// Replaces the text of field i; a command with fewer fields gets empty ones up to it.
void SetField(Stack& params, int i, const std::string& text);
void SetField(Stack& params, int i, int value);
void SetField(Stack& params, int i, float value);

}  // namespace korvex
