/*
 * Checks which working folder is chosen and how the lock is retried, without real waiting. The
 * fixture installs CountedPause, which counts pauses and can release the rival lock in a chosen
 * one. Its state is kept in namespace variables because LockPause is a plain function pointer and
 * can carry none.
 */
#include "shell/working_folder.h"

#include <gtest/gtest.h>

#include <optional>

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

// The pause between two attempts at the lock, counted instead of waited. The other Korvex's lock
// is given up in pause number releasedInPause (0: never).
int pauses = 0;
int releasedInPause = 0;
std::optional<FolderLock> other;

void CountedPause() {
  if (++pauses == releasedInPause) other.reset();
}

class TakeWorkingFolderTest : public testing::FreshStateTest {
 protected:
  TakeWorkingFolderTest() {
    pauses = 0;
    releasedInPause = 0;
    SetLockPauseForTesting(CountedPause);
    // Not locked yet: each test takes it through TakeWorkingFolder.
    other.emplace();
  }
  // Runs before the base fixture's destructor, so the lock goes first. The pause is global and
  // would otherwise stay in place for later tests.
  ~TakeWorkingFolderTest() override {
    other.reset();
    SetLockPauseForTesting(nullptr);
  }
};

TEST_F(TakeWorkingFolderTest, ASecondKorvexInTheFolderIsToldAndGivesUp) {
  ASSERT_TRUE(TakeWorkingFolder(*other));
  FolderLock second;
  EXPECT_FALSE(TakeWorkingFolder(second));
  EXPECT_EQ(pauses, kLockAttempts - 1);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Korvex is already running in this folder.");
  EXPECT_TRUE(work.Exists(kLockFile));
}

TEST_F(TakeWorkingFolderTest, AKorvexThatEndsWhileTheSecondWaitsLetsItIn) {
  ASSERT_TRUE(TakeWorkingFolder(*other));
  releasedInPause = 3;
  FolderLock second;
  EXPECT_TRUE(TakeWorkingFolder(second));
  // Attempts 1 to 3 find the lock held, pause 3 releases it and attempt 4 succeeds.
  EXPECT_EQ(pauses, 3);
  EXPECT_TRUE(ui.entries.empty());
  // Shows that second really holds the lock, since TakeWorkingFolder also returns true without
  // one.
  EXPECT_EQ(FolderLock().TryLock(kLockFile), FolderLock::Attempt::kHeldElsewhere);
}

}  // namespace
}  // namespace korvex
