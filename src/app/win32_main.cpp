// korvex.exe: the desktop application on Windows.

#include "app/win32_run.h"

int main() {
  return korvex::RunWin32Desktop();
}
