#include "shell/configure.h"

#include "core/diagnostics.h"
#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/paths.h"
#include "platform/user_folders.h"

namespace korvex {

namespace {

void TakeOverBox(const std::string& box, std::string& field) {
  if (box.empty() || box.size() > kMaxConfigureText) return;
  field = box;
  if (IsTypedSeparator(field.back())) field.pop_back();
}

}  // namespace

std::string ConfigureExample() {
  const SimulatorFolders defaults = DefaultSimulatorFolders();
  return "Example:\n" + defaults.bvefolder + "\n" + defaults.routefolder + "\n" +
         defaults.trainfolder + "\n" + defaults.bveexe;
}

ConfigureForm OpenConfigure() {
  return {global.bvefolder, global.routefolder, global.trainfolder, global.bveexe};
}

void SaveConfigure(const ConfigureForm& form) {
  TakeOverBox(form.bvefolder, global.bvefolder);
  TakeOverBox(form.routefolder, global.routefolder);
  TakeOverBox(form.trainfolder, global.trainfolder);
  TakeOverBox(form.bveexe, global.bveexe);
  if (SaveSettings()) {
    LoadConfig();
  } else {
    global.tempcsv = JoinPath(global.routefolder, kOutputRouteName);
  }
  global.currentfolder = global.routefolder;
}

bool SaveSettings() {
  if (SaveConfig()) return true;
  ErrorMessage("Could not write the file:", FullPath(kConfigFile));
  return false;
}

}  // namespace korvex
