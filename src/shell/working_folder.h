#pragma once

#include <string>

namespace korvex {

// The working folder of the desktop application: current when it holds the configuration file,
// otherwise "korvex" in the desktop's data folder (datafolder, see DesktopDataFolder), so that
// the configuration, the signal systems and "sigswap.kvx" are found at every start.
std::string DesktopWorkingFolder(const std::string& current, const std::string& datafolder);

// Makes the desktop working folder current, creating it when missing. False, with the folder it
// wanted, when it could not be created or entered; the current folder then stays.
bool EnterDesktopWorkingFolder(std::string& folder);

// What the desktop application does first, before its window opens: enters its working folder,
// telling the user (with the folder) when it cannot and staying in the current one then, and
// starts up as both programs do (StartUp).
void StartUpDesktop();

}  // namespace korvex
