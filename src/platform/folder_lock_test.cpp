/*
 * Checks that FolderLock objects exclude each other even within one process, and that destroying
 * the holder frees the lock.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace korvex {
namespace {

using Attempt = FolderLock::Attempt;

TEST(FolderLockTest, OneHolderAtATime) {
  testing::TempWorkFolder folder;
  FolderLock second;
  {
    FolderLock first;
    ASSERT_EQ(first.TryLock("kvx.lock"), Attempt::kTaken);
    EXPECT_EQ(second.TryLock("kvx.lock"), Attempt::kHeldElsewhere);
    EXPECT_EQ(first.TryLock("kvx.lock"), Attempt::kTaken);  // given up and taken again
  }
  // The inner scope has destroyed first, so the lock is free although its file remains.
  EXPECT_EQ(second.TryLock("kvx.lock"), Attempt::kTaken);
  EXPECT_TRUE(folder.Exists("kvx.lock"));
  EXPECT_EQ(FolderLock().TryLock("missing/kvx.lock"), Attempt::kUnavailable);
}

}  // namespace
}  // namespace korvex
