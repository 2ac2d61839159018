/*
 * Sends errors and warnings to the current user interface and appends log lines to a file. Error
 * boxes pass through a process-wide record that, while a RepeatedErrorsShownOnce lives, drops
 * texts already shown and counts them; the end of the last such object logs the count and clears
 * the record.
 */
#include "core/diagnostics.h"

#include <algorithm>
#include <set>

#include "core/text.h"
#include "platform/files.h"
#include "platform/user_interface.h"

namespace korvex {

namespace {

struct ShownOnce {
  int scopes = 0;
  std::set<std::string> shown;
  int heldback = 0;
};
ShownOnce shownOnce;

}  // namespace

RepeatedErrorsShownOnce::RepeatedErrorsShownOnce() {
  ++shownOnce.scopes;
}

RepeatedErrorsShownOnce::~RepeatedErrorsShownOnce() {
  // An inner scope leaves the record alone, so an outer one still knows what was shown.
  if (--shownOnce.scopes > 0) return;
  if (shownOnce.heldback > 0) {
    log(Format("%d repeated error messages were not shown again.", shownOnce.heldback));
  }
  shownOnce = {};
}

std::string ListedDetail(const std::vector<std::string>& items, size_t shown,
                         const std::string& note) {
  shown = std::min(shown, items.size());
  std::string detail;
  for (size_t i = 0; i < shown; ++i) detail += (i ? "\n" : "") + items[i];
  if (shown < items.size()) {
    detail += Format("\n... and %d more", static_cast<int>(items.size() - shown)) + note;
  }
  return detail;
}

bool ErrorMessage(const std::string& message) {
  // Message and detail are compared as one text, so the same message with another detail is shown.
  if (shownOnce.scopes > 0 && !shownOnce.shown.insert(message).second) {
    ++shownOnce.heldback;
    return true;
  }
  Ui().ShowMessage(kErrorCaption, message, MessageIcon::kError);
  return true;
}

bool ErrorMessage(const std::string& message, const std::string& detail) {
  return ErrorMessage(message + "\n\n" + detail);
}

void WarningMessage(const std::string& message, const std::string& detail) {
  Ui().ShowMessage("Warning", message + "\n\n" + detail, MessageIcon::kWarning);
}

void log(const std::string& message) {
  AppendToFile(kLogFile, message + "\n");
}

}  // namespace korvex
