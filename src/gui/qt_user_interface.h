#pragma once

#include "platform/user_interface.h"

namespace korvex {

// The program's messages and questions as Qt message boxes, modal for the whole application and
// owned by the window that is active when they appear.
class QtUserInterface : public UserInterface {
 public:
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
};

}  // namespace korvex
