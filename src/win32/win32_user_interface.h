#pragma once

#include "platform/user_interface.h"

namespace korvex {

// The program's messages and questions as Windows message boxes, with the program's icon. Errors
// and the Yes/No questions of a route are task-modal: every window of the program waits for them.
// Other messages belong to the window that is active when they appear.
class Win32UserInterface : public UserInterface {
 public:
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
};

}  // namespace korvex
