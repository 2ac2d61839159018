/*
 * The Windows path rules: two separators and a three-character drive root.
 */
#include <algorithm>

#include "platform/path_conventions.h"

namespace korvex {

const char* const kSeparators = "\\/";
const size_t kShortestParent = 3;

bool SameFolder(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace korvex
