/*
 * Checks that a record can be created, reopened and changed in place, and that file changes fail
 * cleanly when a fault is injected. Files are named relative to the temporary folder and read back
 * through it, so the checks see the file itself and not what SyncedFile holds.
 */
#include "platform/synced_file.h"

#include <gtest/gtest.h>

#include "platform/file_faults.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

TEST(SyncedFileTest, ChangesInPlaceKeepTheRestOfTheFile) {
  TempWorkFolder folder;
  SyncedFile file;
  EXPECT_FALSE(file.Overwrite(0, "x"));  // nothing open
  ASSERT_TRUE(file.Create("record", "state: waiting\nend\n"));
  EXPECT_EQ(folder.Read("record"), "state: waiting\nend\n");
  // Offset 7 is just past "state: ", and "done" is padded to the seven characters of "waiting", so
  // the line break and the last line keep their places.
  ASSERT_TRUE(file.Overwrite(7, "done   "));
  EXPECT_EQ(folder.Read("record"), "state: done   \nend\n");

  SyncedFile again;
  ASSERT_TRUE(again.Open("record"));
  ASSERT_TRUE(again.Overwrite(0, "STATE"));
  EXPECT_EQ(folder.Read("record"), "STATE: done   \nend\n");
  EXPECT_FALSE(again.Open("missing"));
  // The failed Open has already let go of "record", so there is nothing left to write to.
  EXPECT_FALSE(again.Overwrite(0, "x"));
}

// Every change the platform makes to files asks the fault hook first, and a change it fails
// leaves everything as it was.
FileChange failed;
// The hook records its latest call in these variables, so each check must follow its change before
// the next one overwrites them.
std::string failedPath;
std::string failedTarget;
bool FailEverything(FileChange change, const std::string& path, const std::string& target) {
  failedTarget = target;
  failed = change;
  failedPath = path;
  return true;
}

TEST(SyncedFileTest, AnInjectedFaultFailsTheChangeAndTouchesNothing) {
  TempWorkFolder folder;
  folder.Write("a.bmp", "A");
  SyncedFile file;
  ASSERT_TRUE(file.Create("record", "one"));
  // Installed only after the record exists, since Create would fail too.
  SetFileFaultForTesting(FailEverything);
  EXPECT_FALSE(file.Overwrite(0, "two"));
  EXPECT_EQ(failed, FileChange::kWrite);
  EXPECT_EQ(failedPath, "record");
  EXPECT_FALSE(file.Create("record", "three"));
  EXPECT_FALSE(WriteWholeFile("record", "four"));
  EXPECT_FALSE(RenameFile("a.bmp", "b.bmp"));
  EXPECT_EQ(failed, FileChange::kRename);
  EXPECT_EQ(failedPath, "a.bmp");
  EXPECT_EQ(failedTarget, "b.bmp");
  EXPECT_FALSE(RemoveFile("a.bmp"));
  EXPECT_EQ(failed, FileChange::kRemove);
  // The hook would otherwise outlast this test and fail the file changes of later ones.
  SetFileFaultForTesting(nullptr);
  EXPECT_EQ(folder.Read("record"), "one");
  EXPECT_EQ(folder.Read("a.bmp"), "A");
  EXPECT_FALSE(folder.Exists("b.bmp"));
}

}  // namespace
}  // namespace korvex
