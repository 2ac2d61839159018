#include "app/win32_run.h"

#include "platform/desktop_display.h"
#include "platform/folder_lock.h"
#include "platform/launcher.h"
#include "platform/user_interface.h"
#include "shell/main_window_state.h"
#include "shell/working_folder.h"
#include "win32/main_window.h"
#include "win32/win32_user_interface.h"

namespace korvex {

int RunWin32Desktop(const MainWindowOpened& opened) {
  if (!DesktopDisplayAvailable()) {
    TerminalUserInterface terminal;
    terminal.ShowMessage(kWindowFailureCaption, kWindowCreationFailed, MessageIcon::kWarning);
    return 0;
  }
  Win32UserInterface ui;
  SetUserInterface(&ui);

  // The working folder is held for the desktop's whole life (see gui_main.cpp).
  FolderLock lock;
  if (!StartUpDesktop(lock)) {
    SetUserInterface(nullptr);
    return 1;
  }

  DetachedLauncher launcher;
  int status = 0;
  {
    MainWindow window(&launcher);
    if (window.Open()) {
      if (opened) opened(window.Handle());
      status = window.RunMessageLoop();
    }
  }
  SetUserInterface(nullptr);
  return status;
}

}  // namespace korvex
