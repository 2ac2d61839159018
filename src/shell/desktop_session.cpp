/*
 * Installs the user interface, runs the window while the folder is held, and removes the interface
 * again.
 */
#include "shell/desktop_session.h"

#include "platform/folder_lock.h"
#include "shell/main_window_state.h"
#include "shell/working_folder.h"

namespace korvex {

void ReportNoDesktopDisplay() {
  TerminalUserInterface terminal;
  terminal.ShowMessage(kWindowFailureCaption, kWindowCreationFailed, MessageIcon::kWarning);
}

int RunDesktopSession(UserInterface& ui, const std::function<int(Launcher&)>& runWindow) {
  SetUserInterface(&ui);
  int status = 1;
  {
    // The inner block destroys the lock before the user interface is unset below.
    FolderLock lock;
    if (StartUpDesktop(lock)) {
      DetachedLauncher launcher;
      status = runWindow(launcher);
    }
  }
  SetUserInterface(nullptr);
  return status;
}

}  // namespace korvex
