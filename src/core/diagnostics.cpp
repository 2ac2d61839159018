#include "core/diagnostics.h"

#include "platform/files.h"
#include "platform/user_interface.h"

namespace korvex {

bool ErrorMessage(const std::string& message) {
  Ui().ShowMessage("Error", message, MessageIcon::kError);
  return true;
}

bool ErrorMessage(const std::string& message, const std::string& detail) {
  return ErrorMessage(message + "\n\n" + detail);
}

void log(const std::string& message) {
  AppendToFile(kLogFile, message + "\n");
}

}  // namespace korvex
