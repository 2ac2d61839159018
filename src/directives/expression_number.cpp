/*
 * Accepts a trimmed text only when DecimalLength covers all of it, then converts it with
 * from_chars and puts the sign back on the result.
 */
#include "directives/expression_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/text.h"

namespace korvex {

std::optional<double> ExpressionNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.empty() || DecimalLength(text) != text.size()) return std::nullopt;
  bool negative = false;
  // from_chars takes no leading "+", so the sign comes off first: "+200" is converted as "200".
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || std::isinf(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace korvex
