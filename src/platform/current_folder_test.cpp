/*
 * Checks entering a folder, the full paths that follow from it, and that a failed attempt changes
 * nothing.
 */
#include "platform/current_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(CurrentFolderTest, EnteringAFolderMakesItCurrent) {
  testing::TempWorkFolder folder;
  folder.Write("sub/file.txt", "");
  ASSERT_TRUE(EnterFolder("sub"));
  // Compares the folders themselves, as their paths may be spelled differently, for example
  // through a symbolic link.
  EXPECT_TRUE(std::filesystem::equivalent(CurrentFolder(), folder.path() + "/sub"));
  EXPECT_EQ(FullPath("file.txt"), JoinPath(CurrentFolder(), "file.txt"));
}

TEST(CurrentFolderTest, AFolderThatCannotBeEnteredLeavesTheCurrentOne) {
  testing::TempWorkFolder folder;
  folder.Write("file.txt", "");
  const std::string before = CurrentFolder();
  EXPECT_FALSE(EnterFolder("missing"));
  // This one exists but is not a folder.
  EXPECT_FALSE(EnterFolder("file.txt"));
  EXPECT_EQ(CurrentFolder(), before);
}

}  // namespace
}  // namespace korvex
