// korvex.exe: the desktop application on Windows.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop_display.h"
#include "platform/folder_lock.h"
#include "platform/launcher.h"
#include "platform/user_interface.h"
#include "shell/main_window_state.h"
#include "shell/working_folder.h"
#include "win32/main_window.h"
#include "win32/smoke_test_driver.h"
#include "win32/win32_user_interface.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// The desktop smoke test names its folder, and the route and train rows to select, in the
// environment; the program then works its window itself (win32/smoke_test_driver.h).
std::unique_ptr<korvex::SmokeTestDriverForTesting> SmokeTestDriver(korvex::WindowHandle window) {
  const std::string folder = Environment("KORVEX_SMOKE_TEST_FOLDER");
  if (folder.empty()) return nullptr;
  return std::make_unique<korvex::SmokeTestDriverForTesting>(
      window, folder, Environment("KORVEX_SMOKE_TEST_ROUTE"),
      Environment("KORVEX_SMOKE_TEST_TRAIN"));
}

}  // namespace

int main() {
  if (!korvex::DesktopDisplayAvailable()) {
    korvex::TerminalUserInterface terminal;
    terminal.ShowMessage(korvex::kWindowFailureCaption, korvex::kWindowCreationFailed,
                         korvex::MessageIcon::kWarning);
    return 0;
  }
  korvex::Win32UserInterface ui;
  korvex::SetUserInterface(&ui);

  // The working folder is held for the desktop's whole life (see gui_main.cpp).
  korvex::FolderLock lock;
  if (!korvex::StartUpDesktop(lock)) {
    korvex::SetUserInterface(nullptr);
    return 1;
  }

  korvex::DetachedLauncher launcher;
  int status = 0;
  {
    korvex::MainWindow window(&launcher);
    if (window.Open()) {
      auto driver = SmokeTestDriver(window.Handle());
      status = window.RunMessageLoop();
    }
  }
  korvex::SetUserInterface(nullptr);
  return status;
}
