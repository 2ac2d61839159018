#pragma once

#include <functional>

#include "win32/window_handle.h"

namespace korvex {

// Called once with the main window's handle when it is open, before its messages are taken.
using MainWindowOpened = std::function<void(WindowHandle)>;

// The whole of korvex.exe: without a display it says so and returns 0; otherwise it takes the
// working folder, opens the main window, calls opened (when given) and runs the window's
// messages until the program's end. Returns the exit status; 1 when the working folder could not
// be taken.
int RunWin32Desktop(const MainWindowOpened& opened = nullptr);

}  // namespace korvex
