/*
 * Moves the folder settings between global and the dialog's form. OpenConfigure copies the fields
 * out, ConfirmConfigureFolders tries the boxes on copies, and SaveConfigure stores them in global
 * before writing the file. Both of the latter go through TakeOverBox, so the folders asked about
 * are the ones that would be stored.
 */
#include "shell/configure.h"

#include <iterator>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/user_folders.h"
#include "platform/user_interface.h"

namespace korvex {

namespace {

void TakeOverBox(const std::string& box, std::string& field) {
  // The length is checked with the separator still on: 259 characters ending in one are accepted
  // and stored as 258.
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

bool ConfirmConfigureFolders(const ConfigureForm& form) {
  // Each folder box beside the field it would replace, in the order of kConfigureBoxes.
  const std::string* folders[][2] = {{&form.bvefolder, &global.bvefolder},
                                     {&form.routefolder, &global.routefolder},
                                     {&form.trainfolder, &global.trainfolder}};
  std::string missing;
  for (size_t i = 0; i < std::size(folders); ++i) {
    // Working on a copy leaves global untouched whatever the answer; a box that is not taken
    // leaves the current field to be checked.
    std::string folder = *folders[i][1];
    TakeOverBox(*folders[i][0], folder);
    if (!IsFolder(folder)) missing += std::string(kConfigureBoxes[i].text) + ": " + folder + "\n";
  }
  return missing.empty() || Ui().AskYesNo(kConfigureCaption, "Folder not found:\n\n" + missing +
                                                                 "\nSave all the same?");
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
    // Without a reload the output path would still point into the previous route folder.
    global.tempcsv = JoinPath(global.routefolder, kOutputRouteName);
  }
  // Comes after the reload, so it follows routefolder as the file gave it back.
  global.currentfolder = global.routefolder;
}

bool SaveSettings() {
  if (SaveConfig()) return true;
  ErrorMessage(kFileNotWritten, FullPath(kConfigFile));
  return false;
}

}  // namespace korvex
