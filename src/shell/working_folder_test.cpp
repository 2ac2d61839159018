#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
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

}  // namespace
}  // namespace korvex
