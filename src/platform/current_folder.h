#pragma once

#include <string>

namespace korvex {

// The full path of the current folder; "" when it cannot be found (for example when it was
// removed).
std::string CurrentFolder();

// Makes folder the current folder. False when it cannot be entered; the current folder then
// stays.
bool EnterFolder(const std::string& folder);

// The full path that name has from the current folder (a full path stays as it is); name itself
// when the current folder cannot be found.
std::string FullPath(const std::string& name);

}  // namespace korvex
