#include "shell/working_folder.h"

#include <filesystem>
#include <system_error>

#include "core/settings.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/user_folders.h"

namespace korvex {

std::string DesktopWorkingFolder(const std::string& current, const std::string& datafolder) {
  if (FileIsReadable(JoinPath(current, kConfigFile))) return current;
  return JoinPath(datafolder, "korvex");
}

bool EnterDesktopWorkingFolder(std::string& folder) {
  std::error_code error;
  std::string current = std::filesystem::current_path(error).string();
  folder = DesktopWorkingFolder(current, DesktopDataFolder());
  if (folder == current) return true;
  std::filesystem::create_directories(folder, error);
  if (!IsFolder(folder)) return false;
  std::filesystem::current_path(folder, error);
  return !error;
}

}  // namespace korvex
