// korvex: the desktop application.

#include <QApplication>
#include <clocale>

#include "gui/application_icon.h"
#include "gui/main_window.h"
#include "gui/qt_user_interface.h"
#include "platform/desktop_display.h"
#include "platform/folder_lock.h"
#include "platform/launcher.h"
#include "platform/user_interface.h"
#include "shell/main_window_state.h"
#include "shell/working_folder.h"

namespace {

// Qt ends the program when it finds no display to open the window on; say why first. A platform
// plugin chosen by name (offscreen, for tests) needs no display.
bool DisplayAvailable() {
  return korvex::DesktopDisplayAvailable() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    korvex::TerminalUserInterface terminal;
    terminal.ShowMessage(korvex::kWindowFailureCaption, korvex::kWindowCreationFailed,
                         korvex::MessageIcon::kWarning);
    return 0;
  }
  QApplication application(argc, argv);
  // Qt adopts the user's locale; routes are written with the C locale's decimal point.
  std::setlocale(LC_NUMERIC, "C");
  korvex::InstallApplicationIcon();
  korvex::QtUserInterface ui;
  korvex::SetUserInterface(&ui);

  // The working folder is held for the desktop's whole life: it loads the settings and gives the
  // bitmaps back at start, and every run and "Configure" change the folder's files from what it
  // loaded then.
  korvex::FolderLock lock;
  if (!korvex::StartUpDesktop(lock)) {
    korvex::SetUserInterface(nullptr);
    return 1;
  }

  korvex::DetachedLauncher launcher;
  int status = 0;
  {
    korvex::MainWindow window(&launcher);
    window.show();
    status = QApplication::exec();
  }
  korvex::SetUserInterface(nullptr);
  return status;
}
