/*
 * Matches the characters at the file's position against the section keywords, all candidates at
 * once, one character at a time.
 */
#include "signals/section_keywords.h"

#include <array>
#include <cstring>

#include "core/buffered_file.h"
#include "core/text.h"

namespace korvex {

// Indexed by the kSection ids, so both must keep the same order.
const char* const sscmd[kSectionKeywordCount] = {"end#", "speeds#", "signaldef#", "relaydef#"};

int GetNextCommand(BufferedFile* file, int which, bool consume) {
  int first = 0;
  int last = kSectionKeywordCount - 1;
  if (which >= 0 && which < kSectionKeywordCount) first = last = which;
  std::array<size_t, kSectionKeywordCount> matched{};
  std::array<bool, kSectionKeywordCount> racing{};
  for (int id = first; id <= last; ++id) racing[id] = true;

  const int start = file->getpos();
  for (bool any = true; any;) {
    int c = file->getchar();
    if (c == kEndOfText) break;
    char lower = AsciiLower(static_cast<char>(c));
    any = false;
    for (int id = first; id <= last; ++id) {
      if (!racing[id]) continue;
      if (sscmd[id][matched[id]] != lower) {
        racing[id] = false;
        continue;
      }
      // No keyword begins another, so the first one completed is the only possible match, and
      // nothing behind its "#" has been read.
      if (++matched[id] == std::strlen(sscmd[id])) return id;
      any = true;
    }
  }
  if (!consume) file->setpos(start, 0);
  return -1;
}

}  // namespace korvex
