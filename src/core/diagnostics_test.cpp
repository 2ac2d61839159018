#include "core/diagnostics.h"

#include <gtest/gtest.h>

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

TEST(DiagnosticsTest, LogAppendsOneLinePerMessage) {
  testing::TempWorkFolder folder;
  log("Route2Intermediate started");
  log("");
  log("done");
  EXPECT_EQ(folder.Read(kLogFile), "Route2Intermediate started\n\ndone\n");
}

}  // namespace
}  // namespace korvex
