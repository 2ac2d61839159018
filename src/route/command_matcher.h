#pragma once

#include <string>
#include <string_view>

#include "core/buffered_file.h"
#include "route/command_table.h"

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

// Tries the patterns of ids first..last against one statement cut out of a route text. The match
// begins at statement[start] (-1: at a NUL before it, which a pattern that begins with a separator
// takes), and the statement's end is the end of data, which every terminator of a pattern takes:
// a statement without its trailing blanks is matched as the simulator reads it. Returns the id,
// its parameters in params and in end the index of the character that matched the pattern's last
// character (the statement's size when that was its end); kNoMatch when none matches, with end
// unchanged.
int MatchStatement(std::string_view statement, int start, bool csv, std::string& params, int first,
                   int last, int& end);

}  // namespace korvex
