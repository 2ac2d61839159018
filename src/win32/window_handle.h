#pragma once

// The system's window handle, named without <windows.h>, which stays out of headers: the system's
// window handle is a pointer to this structure.
struct HWND__;

namespace korvex {

using WindowHandle = HWND__*;

}  // namespace korvex
