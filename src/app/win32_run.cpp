/*
 * Checks for a display, then runs the main window inside a desktop session that supplies its
 * launcher; the opened callback receives the window handle before the message loop starts.
 */
#include "app/win32_run.h"

#include "platform/desktop_display.h"
#include "shell/desktop_session.h"
#include "win32/main_window.h"
#include "win32/win32_user_interface.h"

namespace korvex {

int RunWin32Desktop(const MainWindowOpened& opened) {
  if (!DesktopDisplayAvailable()) {
    ReportNoDesktopDisplay();
    return 0;
  }
  Win32UserInterface ui;
  return RunDesktopSession(ui, [&opened](Launcher& launcher) {
    MainWindow window(&launcher);
    if (!window.Open()) return 0;
    if (opened) opened(window.Handle());
    return window.RunMessageLoop();
  });
}

}  // namespace korvex
