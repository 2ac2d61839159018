#pragma once

#include <optional>
#include <string_view>

namespace korvex {

// The number a route expression, or the argument of one of the simulator's $-directives, stands
// for when the simulator reads it as a number: the whole text, blanks at both ends aside, is a
// decimal number ([+-] digits [. digits] [e [+-] digits], the digits on one side of the point
// may be missing). Anything else is no number: a unit or a second value after it, hexadecimal,
// "Infinity", "NaN", or a value beyond the range of a double.
std::optional<double> ExpressionNumber(std::string_view text);

}  // namespace korvex
