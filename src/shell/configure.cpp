#include "shell/configure.h"

#include <filesystem>
#include <system_error>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "platform/paths.h"

namespace korvex {

namespace {

// Route authors type either separator at the end of a folder.
bool IsSeparator(char c) {
  return c == kPathSeparator || c == '\\';
}

void TakeOverBox(const std::string& box, std::string& field) {
  if (box.empty() || box.size() > kMaxConfigureText) return;
  field = box;
  if (IsSeparator(field.back())) field.pop_back();
}

}  // namespace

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
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(kConfigFile, error);
  ErrorMessage("Could not write the file:", error ? std::string(kConfigFile) : file.string());
  return false;
}

}  // namespace korvex
