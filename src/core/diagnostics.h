#pragma once

#include <string>
#include <vector>

namespace korvex {

// The caption of the error box, which a front end may also give a box of its own.
inline constexpr const char* kErrorCaption = "Error";

// The error box: caption kErrorCaption, the message alone or "%s\n\n%s" with its detail.
bool ErrorMessage(const std::string& message);
bool ErrorMessage(const std::string& message, const std::string& detail);

// The warning box, for a fault the run goes on past: caption "Warning", "%s\n\n%s" of message
// and detail.
void WarningMessage(const std::string& message, const std::string& detail);

// The detail of a box that lists what it found: the first shown items, one a line, then
// "... and N more" and the note when there are more.
std::string ListedDetail(const std::vector<std::string>& items, size_t shown,
                         const std::string& note = "");

// The messages of an input that could not be read and of an output that could not be written;
// the file's path is the detail.
inline constexpr const char* kFileNotRead = "Could not read the file:";
inline constexpr const char* kFileNotWritten = "Could not write the file:";

// While one lives, an error message that was already shown is not shown again: a directive that
// fails inside a repeat section would otherwise raise one box for every repetition. When the last
// one ends, the number of messages held back is logged.
class RepeatedErrorsShownOnce {
 public:
  RepeatedErrorsShownOnce();
  ~RepeatedErrorsShownOnce();
  RepeatedErrorsShownOnce(const RepeatedErrorsShownOnce&) = delete;
  RepeatedErrorsShownOnce& operator=(const RepeatedErrorsShownOnce&) = delete;
};

// Appends message and a line end to "log.txt" in the working folder; dropped when it cannot be
// opened.
void log(const std::string& message);

inline constexpr const char* kLogFile = "log.txt";

}  // namespace korvex
