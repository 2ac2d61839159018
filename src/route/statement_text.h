#pragma once

#include <string_view>

#include "core/text.h"

namespace korvex {

// The characters that part the words (IsBlank) and lines of a route's statements.
inline bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// text without the blanks at its end.
inline std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace korvex
