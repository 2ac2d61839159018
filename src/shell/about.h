#pragma once

#include <string>

#include "shell/control_text.h"

namespace korvex {

// The program and its release as the desktop names them: the main window's title and the About
// text show both.
inline constexpr const char* kProgramName = "Korvex";
inline constexpr const char* kReleaseName = "10.2 R2";

// The "About" dialog ends with the number of its one button.
inline constexpr const char* kAboutCaption = "About";
inline constexpr ControlText kAboutOkButton = {1, "&OK"};

// What the "About" dialog says: the program's name on its first line, what it does, its release.
std::string AboutText();

}  // namespace korvex
