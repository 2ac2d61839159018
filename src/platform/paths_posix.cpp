/*
 * The POSIX path rules: one separator, a one-character root, exact name comparison.
 */
#include "platform/path_conventions.h"

namespace korvex {

const char* const kSeparators = "/";
const size_t kShortestParent = 1;

bool SameFolder(const std::string& a, const std::string& b) {
  return a == b;
}

}  // namespace korvex
