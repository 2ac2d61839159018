#pragma once

#include <cstddef>
#include <string>

namespace korvex {

// What this system's paths are made of, for paths.cpp. Each system has its own in
// paths_posix.cpp and paths_win32.cpp.

// The separators a path may have between its folders: "/"; on Windows "\" and "/".
extern const char* const kSeparators;
// The length of the shortest folder that going up reaches: the root "/", or on Windows a drive
// root such as "c:\".
extern const size_t kShortestParent;
// Whether two folder names name the same folder, as the file system compares them: byte for
// byte; on Windows without regard to ASCII letter case.
bool SameFolder(const std::string& a, const std::string& b);

}  // namespace korvex
