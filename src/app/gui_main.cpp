// korvex: the desktop application.

#include <QApplication>
#include <clocale>

#include "gui/application_icon.h"
#include "gui/main_window.h"
#include "gui/qt_user_interface.h"
#include "platform/desktop_display.h"
#include "shell/desktop_session.h"

namespace {

// Qt ends the program when it finds no display to open the window on; say why first. A platform
// plugin chosen by name (offscreen, for tests) needs no display.
bool DisplayAvailable() {
  return korvex::DesktopDisplayAvailable() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    korvex::ReportNoDesktopDisplay();
    return 0;
  }
  QApplication application(argc, argv);
  // Qt adopts the user's locale; routes are written with the C locale's decimal point.
  std::setlocale(LC_NUMERIC, "C");
  korvex::InstallApplicationIcon();
  korvex::QtUserInterface ui;
  return korvex::RunDesktopSession(ui, [](korvex::Launcher& launcher) {
    korvex::MainWindow window(&launcher);
    window.show();
    return QApplication::exec();
  });
}
