#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(WorkingFolderTest, CurrentFolderWithAConfigurationElseTheDataFolder) {
  testing::TempWorkFolder folder;
  folder.Write("with/kvx10_2.cfg", "");
  const std::string with = folder.path() + "/with";
  const std::string without = folder.path();

  EXPECT_EQ(DesktopWorkingFolder(with, "/data", "/home/u"), with);
  EXPECT_EQ(DesktopWorkingFolder(without, "/data", "/home/u"), "/data/korvex");
  EXPECT_EQ(DesktopWorkingFolder(without, "", "/home/u"), "/home/u/.local/share/korvex");
  EXPECT_EQ(DesktopWorkingFolder(without, "relative", "/home/u"), "/home/u/.local/share/korvex");
}

}  // namespace
}  // namespace korvex
