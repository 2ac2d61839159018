#pragma once

#include <string>

namespace korvex {

// The error box: caption "Error", the message alone or "%s\n\n%s" with its detail.
bool ErrorMessage(const std::string& message);
bool ErrorMessage(const std::string& message, const std::string& detail);

// Appends message and a line end to "log.txt" in the working folder; dropped when it cannot be
// opened.
void log(const std::string& message);

inline constexpr const char* kLogFile = "log.txt";

}  // namespace korvex
