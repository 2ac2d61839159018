#pragma once

#include <string>

namespace korvex {

// The user's home folder as the system names it; "" when it names none.
std::string HomeFolder();

// The folder where desktop programs keep this user's data, each in a folder of its own name: the
// one the user's desktop settings name, else the system's usual place in the home folder. Relative
// when the system names no home folder.
std::string DesktopDataFolder();

// Where the simulator is looked for until the user configures it.
struct SimulatorFolders {
  std::string bvefolder;    // the simulator's own folder
  std::string routefolder;  // its route files
  std::string trainfolder;  // its trains
  std::string bveexe;       // its executable in bvefolder
};

// This system's default simulator folders: where the simulator is installed on Windows; in the
// home folder on other systems (a bare relative folder when HomeFolder is "").
SimulatorFolders DefaultSimulatorFolders();

}  // namespace korvex
