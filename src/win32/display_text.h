#pragma once

#include <string>

namespace korvex {

// Texts from routes, trains and signal systems are bytes of the ANSI code page, as are Korvex's
// file names; windows show UTF-16. A lone line feed or carriage return becomes CR LF, the line
// break of Windows' text boxes.
std::wstring DisplayText(const std::string& bytes);

// A text the user typed, as the bytes Korvex works with (the ANSI code page).
std::string TypedText(const std::wstring& text);

}  // namespace korvex
