/*
 * Sends messages and questions to one current front end, held in a pointer that SetUserInterface
 * sets and Ui reads. While it is null, Ui returns the silent object, so callers need no null
 * check. The terminal class talks through standard error and standard input; the recording class
 * stores each call and replays queued answers.
 */
#include "platform/user_interface.h"

#include <cstdio>
#include <iostream>

#include "platform/terminal.h"

namespace korvex {

namespace {

// Used while no front end has set its own: shows nothing and declines every question.
class SilentUserInterface : public UserInterface {
 public:
  void ShowMessage(const std::string&, const std::string&, MessageIcon) override {}
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

SilentUserInterface silentInterface;
// Not owned: the front end must outlive its use through Ui, or be unset with nullptr first.
UserInterface* currentInterface = nullptr;

}  // namespace

void SetUserInterface(UserInterface* ui) {
  currentInterface = ui;
}

UserInterface& Ui() {
  return currentInterface ? *currentInterface : silentInterface;
}

void TerminalUserInterface::ShowMessage(const std::string& caption, const std::string& text,
                                        MessageIcon) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
}

bool TerminalUserInterface::AskYesNo(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s [y/N] ", caption.c_str(), text.c_str());
  bool yes = false;
  if (answer_ != Answer::kAsk) {
    yes = answer_ == Answer::kYes;
    std::fputs(yes ? "y\n" : "n\n", stderr);
  } else if (InputIsTerminal()) {
    std::fflush(stderr);
    std::string line;
    if (std::getline(std::cin, line)) {
      // Only the first character after blanks counts: " Yes" gives true, while an empty line finds
      // npos and stays No.
      size_t first = line.find_first_not_of(" \t");
      yes = first != std::string::npos && (line[first] == 'y' || line[first] == 'Y');
    } else {
      // At end of input the user typed no line feed, so this one ends the prompt's line.
      std::fputc('\n', stderr);
    }
  } else {
    std::fputs("n\n", stderr);
  }
  std::fflush(stderr);
  return yes;
}

void RecordingUserInterface::ShowMessage(const std::string& caption, const std::string& text,
                                         MessageIcon icon) {
  entries.push_back(Entry{caption, text, icon, false});
}

bool RecordingUserInterface::AskYesNo(const std::string& caption, const std::string& text) {
  entries.push_back(Entry{caption, text, MessageIcon::kQuestion, true});
  if (answers.empty()) return false;
  bool answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

}  // namespace korvex
