#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "support/state_fixture.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(WorkingFolderTest, CurrentFolderWithAConfigurationElseTheDataFolder) {
  testing::TempWorkFolder folder;
  folder.Write("with/kvx10_2.cfg", "");
  const std::string with = folder.path() + "/with";
  const std::string without = folder.path();

  EXPECT_EQ(DesktopWorkingFolder(with, "/data"), with);
  EXPECT_EQ(DesktopWorkingFolder(without, "/data"), JoinPath("/data", "korvex"));
}

class TakeWorkingFolderTest : public testing::FreshStateTest {};

TEST_F(TakeWorkingFolderTest, ASecondKorvexInTheFolderIsToldAndGivesUp) {
  FolderLock first, second;
  ASSERT_TRUE(TakeWorkingFolder(first));
  EXPECT_FALSE(TakeWorkingFolder(second));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Korvex is already running in this folder.");
  EXPECT_TRUE(work.Exists(kLockFile));
}

}  // namespace
}  // namespace korvex
