#include "platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/paths.h"

namespace korvex {

// $HOME, else the account's entry in the user database.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "";
}

// The XDG rule: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string DesktopDataFolder() {
  const char* datahome = std::getenv("XDG_DATA_HOME");
  if (datahome && *datahome == kPathSeparator) return datahome;
  return JoinPath(JoinPath(HomeFolder(), ".local"), "share");
}

// ~/bve holds the simulator, its routes in railway/route and its trains in train; the executable
// keeps the simulator's own name.
SimulatorFolders DefaultSimulatorFolders() {
  std::string bve = JoinPath(HomeFolder(), "bve");
  return {bve, JoinPath(JoinPath(bve, "railway"), "route"), JoinPath(bve, "train"), "bve.exe"};
}

}  // namespace korvex
