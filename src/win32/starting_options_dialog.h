#pragma once

#include "win32/window_handle.h"

namespace korvex {

// The "Starting options" dialog, shown modally over owner before every processing run. It opens
// with the options of global and the signal-system choice, takes them over as it is left, and
// ends with the number of the button that left it: 1 "Start BVE", 6 "Process only", 7 "Tech
// chart", 2 "Cancel" (also for the close box); kDialogNotShown when it could not be shown.
int RunStartingOptionsDialog(WindowHandle owner);

}  // namespace korvex
