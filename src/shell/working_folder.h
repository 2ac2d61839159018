#pragma once

#include <string>

namespace korvex {

// The working folder of the desktop application: current when it holds the configuration file,
// otherwise "korvex" in the user's data folder (datahome, which is $XDG_DATA_HOME, or
// home/.local/share when that is not an absolute path), so that the configuration, the signal
// systems and "sigswap.kvx" are found at every start.
std::string DesktopWorkingFolder(const std::string& current, const std::string& datahome,
                                 const std::string& home);

// Makes the desktop working folder current, creating it when missing. False, with the folder it
// wanted, when it could not be created or entered; the current folder then stays.
bool EnterDesktopWorkingFolder(std::string& folder);

}  // namespace korvex
