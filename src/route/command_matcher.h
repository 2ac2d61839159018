#pragma once

#include <string>

#include "core/buffered_file.h"

namespace korvex {

// At most this many characters are kept in the matcher's parameter text; further captured
// characters are dropped (the match itself is unaffected).
inline constexpr size_t kMaxMatchParameters = 32767;

// Tries the patterns of ids first..last (inclusive, in increasing order; csv picks csvcom, else
// rwcom) against the text that begins with the character the caller has just read, that is the
// one before file's position (position -1 reads as NUL, so a command can begin the text). Returns
// the first id that matches, with its captured parameters in params, separated by ";"; kNoMatch
// when none does.
//
// After a match the next read returns the character that matched the pattern's last character,
// so a command's terminator can serve as the separator that begins the next one. After no match
// the position is where the caller left it, and params is not to be used.
int GetNextCommand(BufferedFile* file, bool csv, std::string& params, int first, int last);

}  // namespace korvex
