#pragma once

#include <string>

namespace korvex {

// Korvex keeps file names as the bytes of the ANSI code page, the code page that route texts,
// configuration files and the command line are written in; the system's file functions take
// UTF-16. These convert at that boundary.

// The UTF-16 form of a name in the ANSI code page.
std::wstring WidePath(const std::string& path);

// The ANSI code page form of a UTF-16 name. False when the code page has no character for some
// part of it (such a name cannot be reached through the ANSI form); narrow then holds an
// approximation.
bool NarrowPath(const std::wstring& path, std::string& narrow);

}  // namespace korvex
