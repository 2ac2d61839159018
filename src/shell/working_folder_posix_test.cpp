/*
 * Checks that start-up goes on when the data folder is unusable, by pointing XDG_DATA_HOME at a
 * regular file, under which no folder can be created.
 */
#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "support/scoped_environment.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

class StartUpDesktopTest : public testing::FreshStateTest {};

TEST_F(StartUpDesktopTest, AWorkingFolderThatCannotBeMadeIsReportedAndTheCurrentOneStays) {
  const std::string file = work.Write("data", "not a folder");
  // Reached only because the current folder holds no configuration file; otherwise that folder
  // would be kept.
  testing::ScopedEnvironment data("XDG_DATA_HOME", file.c_str());

  FolderLock lock;
  // Only a lock held elsewhere makes this false.
  EXPECT_TRUE(StartUpDesktop(lock));

  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not use the working folder:\n\n" + JoinPath(file, "korvex"));
  EXPECT_EQ(CurrentFolder(), work.path());
  EXPECT_EQ(global.bveexe, "bve.exe");  // started up all the same, with the defaults
}

}  // namespace
}  // namespace korvex
