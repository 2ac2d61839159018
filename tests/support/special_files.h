#pragma once

#include <string>

#include "support/temp_folder.h"

namespace korvex::testing {

// Makes a FIFO at relative in the folder. False on a system that keeps no FIFOs in its folders
// (Windows).
bool MakeFifo(const TempWorkFolder& folder, const std::string& relative);

// A name in a working folder, with a route's extension, for a device that never ends: a link to
// /dev/zero that PlaceDevice makes, or on Windows "nul", which is that device whatever its
// extension and folder.
extern const char* const kDeviceRoute;

// Makes kDeviceRoute in the folder (on Windows there is nothing to make).
void PlaceDevice(const TempWorkFolder& folder);

}  // namespace korvex::testing
