#pragma once

#include <string>

#include "shell/control_text.h"

namespace korvex {

// The "Configure KVX" dialog: its boxes, in the order of ConfigureForm's fields, each with the
// label beside it, and its buttons. It ends with the number of the button that left it, the close
// box counting as "&Cancel".
inline constexpr const char* kConfigureCaption = "Configure KVX";
inline constexpr ControlText kConfigureBoxes[] = {
    {401, "BVE folder"}, {402, "Route folder"}, {403, "Train folder"}, {404, "BVE executable"}};
inline constexpr ControlText kConfigureSaveButton = {405, "&Save"};
inline constexpr ControlText kConfigureCancelButton = {406, "&Cancel"};

// The four boxes of the "Configure KVX" dialog.
struct ConfigureForm {
  std::string bvefolder;
  std::string routefolder;
  std::string trainfolder;
  std::string bveexe;
};

// A box takes at most this many characters; a longer (or an empty) one leaves its field as it is.
inline constexpr size_t kMaxConfigureText = 259;

// The dialog's example beneath the boxes: "Example:", then this system's default folders and
// executable, one a line, in the order of the boxes.
std::string ConfigureExample();

// The boxes as the dialog opens: the configured folders and the simulator's executable.
ConfigureForm OpenConfigure();

// Before "&Save": when a folder the boxes would store does not exist, the user is told which and
// asked whether to save all the same. True when there is none or the user said Yes; on No the
// dialog stays open with the boxes as they are.
bool ConfirmConfigureFolders(const ConfigureForm& form);

// "&Save": each box with 1 to 259 characters replaces its field, one trailing separator removed;
// the file is saved and read again, and the route list goes back to the route folder. When the
// file cannot be written this is reported, and the edits stay in effect for this session.
void SaveConfigure(const ConfigureForm& form);

// Saves the configuration file as the dialogs do: false, after telling the user, when the file
// could not be written.
bool SaveSettings();

}  // namespace korvex
