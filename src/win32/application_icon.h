#pragma once

// The system's icon handle, named without <windows.h> (see window_handle.h).
struct HICON__;

namespace korvex {

using IconHandle = HICON__*;

// The program's icon, from the resource script, at the size the system shows a window's small
// icon (its caption) or its large one (switching between programs) at; loaded once and shared.
IconHandle ProgramIcon(bool small);

// While one lives, each dialog and message box of this thread that comes up without an icon of
// its own gets the program's, as the main window has it from its class: the system makes them
// from templates that name no icon.
class ProgramIconOnDialogs {
 public:
  ProgramIconOnDialogs();
  ~ProgramIconOnDialogs();
  ProgramIconOnDialogs(const ProgramIconOnDialogs&) = delete;
  ProgramIconOnDialogs& operator=(const ProgramIconOnDialogs&) = delete;

 private:
  void* hook_;
};

}  // namespace korvex
