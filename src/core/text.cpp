#include "core/text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/buffered_file.h"
#include "core/stack.h"

namespace korvex {

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLower(std::string text) {
  for (char& c : text) c = AsciiLower(c);
  return text;
}

void Trim(std::string& text) {
  static constexpr const char* kBlanks = "\n\r\t ";
  size_t last = text.find_last_not_of(kBlanks);
  if (last == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(last + 1);
  text.erase(0, text.find_first_not_of(kBlanks));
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
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  char first = text.front();
  if (first != '-' && first != '.' && !isDigit(first)) return false;
  bool point = first == '.';
  for (size_t i = 1; i < text.size(); ++i) {
    if (isDigit(text[i])) continue;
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

int TextToInt(const std::string& text) {
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double TextToDouble(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

int SaturatingInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(value);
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
