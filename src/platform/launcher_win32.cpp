#include "platform/launcher.h"

#include "platform/windows_api.h"

#include <system_error>

#include "platform/wide_path_win32.h"

namespace korvex {

namespace {

bool Fail(DWORD code, std::string* err) {
  if (err != nullptr) *err = std::system_category().message(static_cast<int>(code));
  return false;
}

}  // namespace

// Every kind of program starts directly here, the command line as the caller made it. The program
// is named apart from the command line as well, so that an unquoted program path with spaces in
// it ("c:\program files\bve\bve.exe ...") is never taken for "c:\program".
bool DetachedLauncher::Launch(const LaunchCommand& command, std::string* err) {
  if (command.args.empty()) return Fail(ERROR_FILE_NOT_FOUND, err);
  std::wstring program = WidePath(command.args[0]);
  std::wstring line = WidePath(command.commandLine);  // CreateProcessW may write into it
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE,
                      DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | NORMAL_PRIORITY_CLASS, nullptr,
                      nullptr, &startup, &process)) {
    return Fail(GetLastError(), err);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace korvex
