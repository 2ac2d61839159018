#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FilesTest, ReadWholeFileReadsRegularFilesOnly) {
  TempWorkFolder folder;
  folder.Write("a.txt", std::string("one\0two\xFF", 8));
  folder.Write("sub/b.txt", "x");
  std::string content = "stale";
  ASSERT_TRUE(ReadWholeFile("a.txt", content));
  EXPECT_EQ(content, std::string("one\0two\xFF", 8));
  EXPECT_FALSE(ReadWholeFile("missing.txt", content));
  EXPECT_FALSE(ReadWholeFile("sub", content));
}

TEST(FilesTest, WriteWholeFileReplacesOrLeavesNothingBehind) {
  TempWorkFolder folder;
  folder.Write("out.csv", "old content");
  ASSERT_TRUE(WriteWholeFile("out.csv", "new"));
  EXPECT_EQ(folder.Read("out.csv"), "new");
  EXPECT_FALSE(WriteWholeFile("no/such/folder/out.csv", "x"));
  // Only the file itself is left: no temporary names.
  std::vector<std::string> names = ListFolder(".");
  EXPECT_EQ(names.size(), 3u);
  EXPECT_TRUE(Contains(names, "out.csv"));
}

TEST(FilesTest, WriteWholeFileFailsInAFolderThatCannotBeWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
  TempWorkFolder folder;
  folder.Write("locked/out.csv", "kept");
  chmod("locked", 0555);
  EXPECT_FALSE(WriteWholeFile("locked/out.csv", "new"));
  EXPECT_EQ(folder.Read("locked/out.csv"), "kept");
}

TEST(FilesTest, AppendToFileCreatesAndAppends) {
  TempWorkFolder folder;
  EXPECT_TRUE(AppendToFile("log.txt", "a\n"));
  EXPECT_TRUE(AppendToFile("log.txt", "b\n"));
  EXPECT_EQ(folder.Read("log.txt"), "a\nb\n");
  EXPECT_FALSE(AppendToFile("missing/log.txt", "c\n"));
}

TEST(FilesTest, ListFolderIncludesDotEntries) {
  TempWorkFolder folder;
  folder.Write("route.csv", "");
  folder.Write("Sub/x", "");
  std::vector<std::string> names = ListFolder(folder.path());
  EXPECT_EQ(names.size(), 4u);
  for (const char* name : {".", "..", "route.csv", "Sub"})
    EXPECT_TRUE(Contains(names, name)) << name;
  EXPECT_TRUE(ListFolder("missing").empty());
}

TEST(FilesTest, FoldersAreNeverReadableFiles) {
  TempWorkFolder folder;
  folder.Write("sub/train.dat", "");
  EXPECT_TRUE(IsFolder("sub"));
  EXPECT_FALSE(IsFolder("sub/train.dat"));
  EXPECT_TRUE(FileIsReadable("sub/train.dat"));
  EXPECT_FALSE(FileIsReadable("sub"));
  EXPECT_FALSE(FileIsReadable("missing"));
  EXPECT_FALSE(RemoveFile("sub"));
  EXPECT_TRUE(IsFolder("sub"));
  EXPECT_TRUE(RemoveFile("sub/train.dat"));
  EXPECT_FALSE(RemoveFile("sub/train.dat"));
}

TEST(FilesTest, RenameFileMovesAndReplaces) {
  TempWorkFolder folder;
  folder.Write("a.bmp", "A");
  folder.Write("b.bmp", "B");
  ASSERT_TRUE(RenameFile("a.bmp", "b.bmp"));
  EXPECT_FALSE(folder.Exists("a.bmp"));
  EXPECT_EQ(folder.Read("b.bmp"), "A");
  EXPECT_FALSE(RenameFile("a.bmp", "c.bmp"));
  EXPECT_FALSE(folder.Exists("c.bmp"));
}

TEST(FilesTest, RenameFileMovesAcrossFileSystems) {
  TempWorkFolder folder;
  const std::string other = "/dev/shm";
  struct stat here {
  }, there{};
  if (stat(folder.path().c_str(), &here) != 0 || stat(other.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev || access(other.c_str(), W_OK) != 0) {
    GTEST_SKIP() << "no second file system to move to";
  }
  std::string source = folder.Write("signal.bmp", "bitmap bytes");
  chmod(source.c_str(), 0640);
  std::string target = other + "/korvex-rename-test-" + std::to_string(getpid()) + ".bmp";
  ASSERT_TRUE(RenameFile(source, target));
  EXPECT_FALSE(folder.Exists("signal.bmp"));
  std::string content;
  EXPECT_TRUE(ReadWholeFile(target, content));
  EXPECT_EQ(content, "bitmap bytes");
  struct stat moved {};
  ASSERT_EQ(stat(target.c_str(), &moved), 0);
  EXPECT_EQ(moved.st_mode & 0777, 0640u);
  unlink(target.c_str());
}

TEST(FilesTest, ResolvePathIgnoresLetterCaseSegmentBySegment) {
  TempWorkFolder folder;
  folder.Write("Railway/Object/Rail1.B3D", "x");
  folder.Write("Railway/Object/other.b3d", "y");
  struct Case {
    std::string path;
    std::string resolved;
  } cases[] = {
      {"Railway/Object/Rail1.B3D", "Railway/Object/Rail1.B3D"},
      {"railway/OBJECT/rail1.b3d", "Railway/Object/Rail1.B3D"},
      {"RAILWAY/object/", "Railway/Object/"},
      {folder.path() + "/railway//object/OTHER.B3D", folder.path() + "/Railway/Object/other.b3d"},
      {"railway/missing/rail1.b3d", "railway/missing/rail1.b3d"},  // unresolvable: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.path), c.resolved) << c.path;
}

}  // namespace
}  // namespace korvex
