// korvex.exe as the desktop smoke test runs it: "korvex_smoke_desktop FOLDER ROUTE TRAIN" runs the
// desktop and has its main window worked by the smoke test's driver, which selects the rows ROUTE
// and TRAIN and writes its reports to FOLDER (desktop/smoke_test_driver.h). The arguments are in
// the ANSI code page, as Korvex's file names and the lists' rows are.

#include <memory>

#include "app/win32_run.h"
#include "desktop/smoke_test_driver.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::unique_ptr<korvex::SmokeTestDriver> driver;
  return korvex::RunWin32Desktop([&](korvex::WindowHandle window) {
    driver = std::make_unique<korvex::SmokeTestDriver>(window, argv[1], argv[2], argv[3]);
  });
}
