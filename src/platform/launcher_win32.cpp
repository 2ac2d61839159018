#include "platform/launcher.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/wide_path_win32.h"

namespace korvex {

// The program is named apart from the command line as well, so that an unquoted program path
// with spaces in it ("c:\program files\bve\bve.exe ...") is never taken for "c:\program".
bool DetachedLauncher::Launch(const LaunchCommand& command) {
  if (command.args.empty()) return false;
  std::wstring program = WidePath(command.args[0]);
  std::wstring line = WidePath(command.commandLine);  // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                      DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace korvex
