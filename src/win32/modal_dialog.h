#pragma once

#include <cstdint>
#include <string>

#include "win32/window_handle.h"

namespace korvex {

// What a dialog's procedure is: the system's dialog procedure, with the message's parameters as
// integers of their size.
using DialogProcedure = std::intptr_t(__stdcall*)(WindowHandle dialog, unsigned message,
                                                  std::uintptr_t wparam, std::intptr_t lparam);

// The result of a dialog that could not be shown.
inline constexpr int kDialogNotShown = -1;

// Shows the resource script's dialog template modally over owner, with procedure and its state
// (handed to the procedure with its first message), with the program's icon; the number the
// dialog ended with, or kDialogNotShown.
int ShowModalDialog(WindowHandle owner, int templateNumber, DialogProcedure procedure, void* state);

// The state a dialog was shown with, for its procedure to call with every message it gets; null
// before the dialog's first message.
void* DialogState(WindowHandle dialog, unsigned message, std::intptr_t lparam);

// A dialog or message box of this program's thread that is on the screen with that caption, or
// with any caption for ""; null when there is none.
WindowHandle ShownDialog(const std::string& caption);

}  // namespace korvex
