#pragma once

#include <string>
#include <vector>

namespace korvex {

enum class MessageIcon { kNone, kInformation, kWarning, kError, kQuestion };

// The message boxes and questions of the program, realised by each front end.
class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual void ShowMessage(const std::string& caption, const std::string& text,
                           MessageIcon icon) = 0;
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
};

// The front end's interface, set once at start. Until then (and after SetUserInterface(nullptr))
// a silent one that answers No is used.
void SetUserInterface(UserInterface* ui);
UserInterface& Ui();

// Writes messages to standard error as "Caption: text" and asks questions there. A fixed answer
// is given to every question when one is set; otherwise the question is read from standard input
// when it is a terminal, and answered No when it is not.
class TerminalUserInterface : public UserInterface {
 public:
  enum class Answer { kAsk, kYes, kNo };
  explicit TerminalUserInterface(Answer answer = Answer::kAsk) : answer_(answer) {}
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;

 private:
  Answer answer_;
};

// Records every message and question, for tests; questions take their answers from a queue and
// answer No when it is empty.
class RecordingUserInterface : public UserInterface {
 public:
  struct Entry {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::kNone;
    bool question = false;
  };
  void ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;

  std::vector<Entry> entries;
  std::vector<bool> answers;  // taken from the front
};

}  // namespace korvex
