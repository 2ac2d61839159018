#pragma once

namespace korvex {

class BufferedFile;

// The section keywords of a signal-system definition file, each written after a "#".
inline constexpr int kSectionKeywordCount = 4;
inline constexpr int kSectionEnd = 0;
inline constexpr int kSectionSpeeds = 1;
inline constexpr int kSectionSignalDef = 2;
inline constexpr int kSectionRelayDef = 3;
extern const char* const sscmd[kSectionKeywordCount];

// The id of the section keyword at the file's position (the caller has read the "#"), or -1.
// Letter case does not count. which 0..3 looks for that keyword alone, any other value for all
// four. After a match the position is past the keyword; after a failure it is back where it was
// when consume is false, and past the characters examined when it is true.
int GetNextCommand(BufferedFile* file, int which, bool consume);

}  // namespace korvex
