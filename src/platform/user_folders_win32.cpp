#include "platform/user_folders.h"

#include <cstdlib>

#include "platform/paths.h"
#include "platform/wide_path_win32.h"

namespace korvex {

namespace {

// An environment variable in the ANSI code page; "" when it is unset or cannot be held there.
std::string Environment(const wchar_t* name) {
  const wchar_t* value = _wgetenv(name);
  std::string narrow;
  if (value == nullptr || !NarrowPath(value, narrow)) return "";
  return narrow;
}

}  // namespace

// %USERPROFILE%, the folder Windows gives each account.
std::string HomeFolder() {
  return Environment(L"USERPROFILE");
}

// %APPDATA%, where desktop programs keep a user's settings; else its usual place in the profile.
std::string DesktopDataFolder() {
  std::string appdata = Environment(L"APPDATA");
  if (!appdata.empty()) return appdata;
  return JoinPath(JoinPath(HomeFolder(), "AppData"), "Roaming");
}

// Where the simulator is usually installed on Windows.
SimulatorFolders DefaultSimulatorFolders() {
  return {"c:\\program files\\bve", "c:\\program files\\bve\\railway\\route",
          "c:\\program files\\bve\\train", "bve.exe"};
}

}  // namespace korvex
