#include "directives/expression_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/text.h"

namespace korvex {
namespace {

// The length of the run of digits at text[at].
size_t Digits(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// Whether text is a decimal number in the form above, with no sign on its front.
bool IsUnsignedDecimal(std::string_view text) {
  size_t at = Digits(text, 0);
  size_t mantissa = at;
  if (at < text.size() && text[at] == '.') {
    const size_t fraction = Digits(text, at + 1);
    mantissa += fraction;
    at += 1 + fraction;
  }
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t exponent = Digits(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> ExpressionNumber(std::string_view text) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (!IsUnsignedDecimal(text)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || std::isinf(value)) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace korvex
