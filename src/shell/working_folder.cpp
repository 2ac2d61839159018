#include "shell/working_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/settings.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string DesktopWorkingFolder(const std::string& current, const std::string& datahome,
                                 const std::string& home) {
  if (FileIsReadable(JoinPath(current, kConfigFile))) return current;
  std::string base = !datahome.empty() && datahome.front() == kPathSeparator
                         ? datahome
                         : JoinPath(JoinPath(home, ".local"), "share");
  return JoinPath(base, "korvex");
}

bool EnterDesktopWorkingFolder(std::string& folder) {
  std::error_code error;
  std::string current = std::filesystem::current_path(error).string();
  folder = DesktopWorkingFolder(current, Environment("XDG_DATA_HOME"), Environment("HOME"));
  if (folder == current) return true;
  std::filesystem::create_directories(folder, error);
  if (!IsFolder(folder)) return false;
  std::filesystem::current_path(folder, error);
  return !error;
}

}  // namespace korvex
