/*
 * Checks the file functions by their effect on real files in a TempWorkFolder, inside which
 * relative names resolve. Failure shows as a false return, or as an empty list from ListFolder, so
 * working calls are followed by ones on missing names or on a folder where a file is expected.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

// Listing order is not fixed, so names are searched for rather than compared by position.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(FilesTest, ReadWholeFileReadsRegularFilesOnly) {
  TempWorkFolder folder;
  // The length is given because a plain literal would end at the zero byte after "one"; all 8
  // bytes, 0xFF included, must come back.
  folder.Write("a.txt", std::string("one\0two\xFF", 8));
  folder.Write("sub/b.txt", "x");
  std::string content = "stale";
  ASSERT_TRUE(ReadWholeFile("a.txt", content));
  EXPECT_EQ(content, std::string("one\0two\xFF", 8));
  EXPECT_FALSE(ReadWholeFile("missing.txt", content));
  EXPECT_FALSE(ReadWholeFile("sub", content));
}

TEST(FilesTest, ReadFileStartReadsAtMostTheBytesAskedFor) {
  TempWorkFolder folder;
  // Three bytes of UTF-8 byte-order mark and ten of text: asking for 3 gives the mark alone,
  // asking for 100 gives all 13 and still succeeds.
  folder.Write("a.txt", "\xEF\xBB\xBFWith Track");
  folder.Write("sub/b.txt", "x");
  std::string content = "stale";
  ASSERT_TRUE(ReadFileStart("a.txt", 3, content));
  EXPECT_EQ(content, "\xEF\xBB\xBF");
  ASSERT_TRUE(ReadFileStart("a.txt", 100, content));
  EXPECT_EQ(content, "\xEF\xBB\xBFWith Track");
  EXPECT_FALSE(ReadFileStart("missing.txt", 3, content));
  EXPECT_FALSE(ReadFileStart("sub", 3, content));
}

TEST(FilesTest, WriteWholeFileReplacesOrLeavesNothingBehind) {
  TempWorkFolder folder;
  folder.Write("out.csv", "old content");
  ASSERT_TRUE(WriteWholeFile("out.csv", "new"));
  EXPECT_EQ(folder.Read("out.csv"), "new");
  EXPECT_FALSE(WriteWholeFile("no/such/folder/out.csv", "x"));
  // Only the file itself is left: no temporary names.
  std::vector<std::string> names = ListFolder(".");
  // These are ".", ".." and out.csv; a temporary file left by either write in this folder would
  // make it four.
  EXPECT_EQ(names.size(), 3u);
  EXPECT_TRUE(Contains(names, "out.csv"));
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
  // Sub/x is not among the four, as only the folder's direct entries are listed.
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
  // Removing a name that is already gone counts as a failure, not as done.
  EXPECT_FALSE(RemoveFile("sub/train.dat"));
}

TEST(FilesTest, CreateFoldersMakesTheWholePathOrReportsWhatIsInTheWay) {
  TempWorkFolder folder;
  folder.Write("file.txt", "");
  EXPECT_TRUE(CreateFolders("a/b/c"));
  EXPECT_TRUE(IsFolder("a/b/c"));
  EXPECT_TRUE(CreateFolders("a/b"));
  // A file blocks the path both as a parent and, in the next check, as the last name, whereas an
  // existing folder counts as success.
  EXPECT_FALSE(CreateFolders("file.txt/sub"));
  EXPECT_FALSE(CreateFolders("file.txt"));
}

TEST(FilesTest, RenameFileMovesAndReplaces) {
  TempWorkFolder folder;
  folder.Write("a.bmp", "A");
  folder.Write("b.bmp", "B");
  ASSERT_TRUE(RenameFile("a.bmp", "b.bmp"));
  EXPECT_FALSE(folder.Exists("a.bmp"));
  EXPECT_EQ(folder.Read("b.bmp"), "A");
  // The first move used up a.bmp, so this one has no source and must not leave an empty target.
  EXPECT_FALSE(RenameFile("a.bmp", "c.bmp"));
  EXPECT_FALSE(folder.Exists("c.bmp"));
}

}  // namespace
}  // namespace korvex
