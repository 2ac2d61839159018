#include <gtest/gtest.h>

#include "platform/windows_api.h"

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

// A route text's byte 0xE9 is a letter in every single-byte ANSI code page ("é" in Western
// European, "й" in Cyrillic); a file named with it is found, listed and read by those bytes.
TEST(FilesWin32Test, NamesAreBytesOfTheAnsiCodePage) {
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1)
    GTEST_SKIP() << "the ANSI code page of this system is not a single-byte one";
  TempWorkFolder folder;
  const std::string name = "gar\xE9.csv";
  ASSERT_TRUE(WriteWholeFile(name, "With Track\r\n"));
  std::vector<std::string> names = ListFolder(".");
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
  std::string content;
  EXPECT_TRUE(ReadWholeFile(name, content));
  EXPECT_EQ(content, "With Track\r\n");
  EXPECT_TRUE(RenameFile(name, "\xE9" + name));
  EXPECT_TRUE(FileIsReadable("\xE9" + name));
  EXPECT_TRUE(RemoveFile("\xE9" + name));
}

TEST(FilesWin32Test, ResolvePathGivesTheNameItsSpellingOnDisk) {
  TempWorkFolder folder;
  folder.Write("Bve/Signal3.bmp", "x");
  EXPECT_EQ(ResolvePath("Bve\\SIGNAL3.BMP"), "Bve\\Signal3.bmp");
  EXPECT_EQ(ResolvePath("bve/signal3.bmp"), "bve/Signal3.bmp");
  EXPECT_EQ(ResolvePath("Bve\\missing.bmp"), "Bve\\missing.bmp");
}

// A device's name stays the device with an extension and in any folder, so "route\nul.csv" is
// no route either.
TEST(FilesWin32Test, DevicesAreNeverFiles) {
  TempWorkFolder folder;
  folder.Write("route/ok.csv", "With Track\r\n");
  for (const char* name : {"nul", "con", "route\\nul.csv", "NUL.txt"}) {
    std::string content;
    EXPECT_FALSE(FileIsReadable(name)) << name;
    EXPECT_FALSE(ReadWholeFile(name, content)) << name;
  }
}

}  // namespace
}  // namespace korvex
