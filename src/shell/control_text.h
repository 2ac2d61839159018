#pragma once

namespace korvex {

// A control of the desktop's windows: its number, by which every front end knows it (a Win32
// dialog item, a Qt object name), and the fixed text it shows or that labels it.
struct ControlText {
  int id;
  const char* text;
};

}  // namespace korvex
