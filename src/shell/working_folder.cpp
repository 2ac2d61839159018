#include "shell/working_folder.h"

#include "core/diagnostics.h"
#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/user_folders.h"
#include "shell/processing_run.h"

namespace korvex {

std::string DesktopWorkingFolder(const std::string& current, const std::string& datafolder) {
  if (FileIsReadable(JoinPath(current, kConfigFile))) return current;
  return JoinPath(datafolder, "korvex");
}

bool EnterDesktopWorkingFolder(std::string& folder) {
  std::string current = CurrentFolder();
  folder = DesktopWorkingFolder(current, DesktopDataFolder());
  if (folder == current) return true;
  return CreateFolders(folder) && EnterFolder(folder);
}

void StartUpDesktop() {
  std::string folder;
  if (!EnterDesktopWorkingFolder(folder)) {
    ErrorMessage("Could not use the working folder:", folder);
  }
  StartUp();
}

}  // namespace korvex
