#pragma once

#include <string>

namespace korvex {

// The four boxes of the "Configure KVX" dialog.
struct ConfigureForm {
  std::string bvefolder;
  std::string routefolder;
  std::string trainfolder;
  std::string bveexe;
};

// A box takes at most this many characters; a longer (or an empty) one leaves its field as it is.
inline constexpr size_t kMaxConfigureText = 259;

// The boxes as the dialog opens: the configured folders and the simulator's executable.
ConfigureForm OpenConfigure();

// "&Save": each box with 1 to 259 characters replaces its field, one trailing separator removed;
// the file is saved and read again, and the route list goes back to the route folder. When the
// file cannot be written this is reported, and the edits stay in effect for this session.
void SaveConfigure(const ConfigureForm& form);

// Saves the configuration file as the dialogs do: false, after telling the user, when the file
// could not be written.
bool SaveSettings();

}  // namespace korvex
