#include "core/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "core/buffered_file.h"
#include "core/stack.h"

namespace korvex {

std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiLower(c);
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

namespace {

bool IsTrimmedBlank(char c) {
  return c == '\n' || c == '\r' || c == '\t' || c == ' ';
}

// Where the part of text that Trim keeps begins and ends (both 0 when nothing is kept).
struct KeptPart {
  size_t begin = 0;
  size_t end = 0;
};

KeptPart KeptPartOf(std::string_view text) {
  KeptPart kept{0, text.size()};
  while (kept.end > 0 && IsTrimmedBlank(text[kept.end - 1])) --kept.end;
  while (kept.begin < kept.end && IsTrimmedBlank(text[kept.begin])) ++kept.begin;
  if (kept.begin == kept.end) return {};
  return kept;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const KeptPart kept = KeptPartOf(text);
  return text.substr(kept.begin, kept.end - kept.begin);
}

void Trim(std::string& text) {
  const KeptPart kept = KeptPartOf(text);
  text.erase(kept.end);
  text.erase(0, kept.begin);
}

void CropFloat(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  // The first character is never removed, so ".000" keeps its point.
  while (text.size() > 1) {
    char last = text.back();
    if (last != '0' && last != '.') break;
    text.pop_back();
    if (last == '.') break;
  }
}

bool IsNumber(std::string& text) {
  Trim(text);
  if (text.empty()) return false;
  char first = text.front();
  if (first != '-' && first != '.' && !IsDigit(first)) return false;
  bool point = first == '.';
  for (size_t i = 1; i < text.size(); ++i) {
    if (IsDigit(text[i])) continue;
    if (text[i] != '.' || point) return false;
    point = true;
  }
  return true;
}

bool StringExists(const std::string& pattern, BufferedFile* file) {
  if (pattern.empty()) return true;
  size_t matched = 0;
  for (int c = file->getchar(); c != kEndOfText; c = file->getchar()) {
    if (AsciiLower(static_cast<char>(c)) != pattern[matched]) {
      // The character that broke a partial match does not start a new one.
      matched = 0;
      continue;
    }
    if (++matched == pattern.size()) return true;
  }
  return false;
}

void SiftParameters(const std::string& text, Stack* stack) {
  std::string piece;
  for (char c : text) {
    if (c == ';' || c == ',') {
      stack->Push(piece);
      piece.clear();
    } else if (piece.size() >= static_cast<size_t>(kMaxParameterPiece)) {
      // A full piece is handed on at once; the character that found it full is dropped.
      stack->Push(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  stack->Push(piece);
  stack->Invert();
}

namespace {

// Whether text begins with a plain decimal number (digits or a point, after an optional minus),
// which std::from_chars reads as the C library does. Leading white space, a plus sign and
// hexadecimal numbers are left to the C library.
bool StartsPlainDecimal(std::string_view text) {
  size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  if (at >= text.size()) return false;
  if (text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X'))
    return false;
  return IsDigit(text[at]) || text[at] == '.';
}

}  // namespace

int TextToInt(std::string_view text) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  long long value = 0;
  if (StartsPlainDecimal(text)) {
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range) return text[0] == '-' ? kMin : kMax;
  } else {
    value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  }
  if (value > kMax) return kMax;
  if (value < kMin) return kMin;
  return static_cast<int>(value);
}

double TextToDouble(std::string_view text) {
  // A whole number of up to 15 digits is a double as it stands (the most common case: positions
  // and indices).
  constexpr size_t kExactDigits = 15;
  const size_t digits = text.size() > 0 && text[0] == '-' ? 1 : 0;
  size_t end = digits;
  double whole = 0;
  while (end < text.size() && end - digits < kExactDigits && IsDigit(text[end])) {
    whole = whole * 10 + (text[end++] - '0');
  }
  const bool more =
      end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == 'e' ||
                            text[end] == 'E' || text[end] == 'x' || text[end] == 'X');
  if (end > digits && !more) return digits == 1 ? -whole : whole;
  if (StartsPlainDecimal(text)) {
    double value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // Numbers beyond the double range are left to the C library, which gives infinity, zero or
    // a denormal.
    if (error != std::errc::result_out_of_range) return value;
  }
  return std::strtod(std::string(text).c_str(), nullptr);
}

size_t DecimalLength(std::string_view text) {
  auto digitsFrom = [&text](size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
  };
  size_t end = 0;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  const size_t whole = end;
  end = digitsFrom(end);
  bool digits = end > whole;
  if (end < text.size() && text[end] == '.') {
    const size_t fraction = end + 1;
    end = digitsFrom(fraction);
    digits = digits || end > fraction;
  }
  if (!digits) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    if (digitsFrom(exponent) > exponent) end = digitsFrom(exponent);
  }
  return end;
}

namespace {

// The leading decimal number of text, after leading white space.
std::string_view DecimalPart(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  return text.substr(begin, DecimalLength(text.substr(begin)));
}

}  // namespace

float TextToFloat(std::string_view text) {
  // TextToDouble reads a text that begins as a plain decimal number by its decimal digits alone;
  // any other text is cut to its decimal part first.
  const double value = TextToDouble(StartsPlainDecimal(text) ? text : DecimalPart(text));
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

int SaturatingInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string FormatInt(int value) {
  char text[16];  // every int fits
  return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
}

std::string FormatFloat(double value) {
  // std::to_chars with a precision writes what printf writes in the C locale. Infinity and NaN
  // are left to printf.
  if (!std::isfinite(value)) return Format("%f", value);
  char text[512];  // the largest double has 309 digits before the point
  const std::to_chars_result written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 6);
  if (written.ec != std::errc()) return Format("%f", value);
  return std::string(text, written.ptr);
}

std::string ShortestDecimal(double value) {
  if (!std::isfinite(value)) return Format("%f", value);
  char text[400];  // the longest is the smallest denormal's, 324 decimals
  const std::to_chars_result written =
      std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
  return std::string(text, written.ptr);
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string result;
  if (size > 0) {
    result.resize(static_cast<size_t>(size) + 1);
    std::vsnprintf(result.data(), result.size(), format, again);
    result.resize(static_cast<size_t>(size));
  }
  va_end(again);
  return result;
}

}  // namespace korvex
