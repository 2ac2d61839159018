#pragma once

#include <functional>

#include "platform/launcher.h"
#include "platform/user_interface.h"

namespace korvex {

// Tells the user on the terminal that the desktop application cannot open its window, for a
// front end that finds no display to open it on.
void ReportNoDesktopDisplay();

// The life of a desktop front end once its user interface can show messages: ui is the one
// messages go to; the working folder is entered and held for the whole life (StartUpDesktop: the
// desktop loads the settings and gives the bitmaps back at start, and every run and "Configure"
// change the folder's files from what it loaded then); runWindow opens the main window and runs
// it, starting the simulator with the launcher it is given. Returns runWindow's status, or 1 when
// another Korvex holds the folder.
int RunDesktopSession(UserInterface& ui, const std::function<int(Launcher&)>& runWindow);

}  // namespace korvex
