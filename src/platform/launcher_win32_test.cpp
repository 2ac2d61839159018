#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <string>

#include "platform/launcher.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(LauncherWin32Test, StartsAProgramAndRefusesWhatCannotRun) {
  testing::TempWorkFolder folder;
  std::string plain = folder.Write("plain.txt", "not a program\r\n");
  // This test program itself, told only to list its tests.
  char self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(nullptr, self, MAX_PATH), 0u);

  DetachedLauncher launcher;
  EXPECT_TRUE(launcher.Launch({{self}, "\"" + std::string(self) + "\" --gtest_list_tests"}));
  for (const std::string& program : {folder.path() + "\\missing.exe", plain, folder.path()})
    EXPECT_FALSE(launcher.Launch({{program}, program})) << program;
  EXPECT_FALSE(launcher.Launch({}));
}

}  // namespace
}  // namespace korvex
