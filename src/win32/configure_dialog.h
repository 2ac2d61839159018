#pragma once

#include "win32/window_handle.h"

namespace korvex {

// "Configure KVX", shown modally over owner: the simulator folder, the route folder, the train
// folder and the simulator's executable. "&Save" saves them to the configuration file at once,
// after asking when a folder does not exist (on No the dialog stays open as it is); "&Cancel" and
// the close box change nothing. The number of kConfigureSaveButton or of
// kConfigureCancelButton (shell/configure.h); kDialogNotShown when it could not be shown.
int RunConfigureDialog(WindowHandle owner);

// "About", shown modally over owner: the program's name and what it is for. 1 for "&OK", 2 for
// the close box; kDialogNotShown when it could not be shown.
int RunAboutDialog(WindowHandle owner);

}  // namespace korvex
