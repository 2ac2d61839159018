/*
 * Checks the boxes and the log by what they leave behind: a recording user interface collects the
 * caption, text and icon of each box, and a temporary folder receives the log file. The recorder
 * is a local object, so each test that installs one replaces it again before the recorder goes
 * away.
 */
#include "core/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user_interface.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(DiagnosticsTest, ErrorMessageShowsMessageAndDetail) {
  RecordingUserInterface ui;
  SetUserInterface(&ui);
  EXPECT_TRUE(ErrorMessage("Could not load signal system:", "Metro"));
  EXPECT_TRUE(ErrorMessage("Alone."));
  SetUserInterface(nullptr);
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not load signal system:\n\nMetro");
  EXPECT_EQ(ui.entries[0].icon, MessageIcon::kError);
  EXPECT_EQ(ui.entries[1].text, "Alone.");
}

TEST(DiagnosticsTest, WarningMessageShowsAWarningBox) {
  RecordingUserInterface ui;
  SetUserInterface(&ui);
  WarningMessage("The section is not closed.", "Metro/sigsys.txt");
  SetUserInterface(nullptr);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Warning");
  EXPECT_EQ(ui.entries[0].text, "The section is not closed.\n\nMetro/sigsys.txt");
  EXPECT_EQ(ui.entries[0].icon, MessageIcon::kWarning);
}

// Of the six messages raised in the loop, the first round shows two and the next two rounds hold
// back four. The message with the detail "other" is a new text and is shown. The inner scope ends
// three times without logging, as the outer one still lives.
TEST(DiagnosticsTest, RepeatedErrorsAreShownOnceWhileAScopeLives) {
  testing::TempWorkFolder folder;
  RecordingUserInterface ui;
  SetUserInterface(&ui);
  {
    RepeatedErrorsShownOnce outer;
    for (int i = 0; i < 3; ++i) {
      RepeatedErrorsShownOnce inner;  // nested scopes share what was shown
      ErrorMessage("#value command, value not found.", "missing");
      ErrorMessage("#word command, word not found.", "missing");
    }
    ErrorMessage("#value command, value not found.", "other");
  }
  ErrorMessage("#value command, value not found.", "missing");  // no scope: shown again
  SetUserInterface(nullptr);
  std::vector<std::string> texts;
  for (const auto& entry : ui.entries) texts.push_back(entry.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"#value command, value not found.\n\nmissing",
                                             "#word command, word not found.\n\nmissing",
                                             "#value command, value not found.\n\nother",
                                             "#value command, value not found.\n\nmissing"}));
  // One line only: the count is logged when the outer scope ends, and the message raised after it
  // is not counted.
  EXPECT_EQ(folder.Read(kLogFile), "4 repeated error messages were not shown again.\n");
}

// An empty message still writes its line end, which leaves a blank line between the other two.
TEST(DiagnosticsTest, LogAppendsOneLinePerMessage) {
  testing::TempWorkFolder folder;
  log("Route2Intermediate started");
  log("");
  log("done");
  EXPECT_EQ(folder.Read(kLogFile), "Route2Intermediate started\n\ndone\n");
}

}  // namespace
}  // namespace korvex
