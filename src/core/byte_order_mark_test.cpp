/*
 * Checks the recognition of the UTF-8 mark, first in plain text and then through files written to
 * a temporary folder.
 */
#include "core/byte_order_mark.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(ByteOrderMarkTest, OnlyTheUtf8MarkAtTheStartCounts) {
  EXPECT_EQ(ByteOrderMarkLength("\xEF\xBB\xBFWith Track"), 3u);
  EXPECT_EQ(ByteOrderMarkLength("\xEF\xBB\xBF"), 3u);
  EXPECT_EQ(ByteOrderMarkLength("With Track"), 0u);
  EXPECT_EQ(ByteOrderMarkLength(" \xEF\xBB\xBF"), 0u);
  // Two of the mark's three bytes are not enough; it counts whole or not at all.
  EXPECT_EQ(ByteOrderMarkLength("\xEF\xBB"), 0u);
  EXPECT_EQ(ByteOrderMarkLength("\xFF\xFEW"), 0u);
}

TEST(ByteOrderMarkTest, TheMarkOfAFileTheRouteNames) {
  testing::TempWorkFolder folder;
  folder.Write("Marked.csv", "\xEF\xBB\xBFWith Track");
  folder.Write("plain.csv", "With Track");
  // The file was written as "Marked.csv", so this also needs the lookup that disregards letter
  // case.
  EXPECT_EQ(FileByteOrderMark(folder.path() + "/marked.CSV"), kUtf8ByteOrderMark);
  EXPECT_EQ(FileByteOrderMark(folder.path() + "/plain.csv"), "");
  EXPECT_EQ(FileByteOrderMark(folder.path() + "/missing.csv"), "");
}

}  // namespace
}  // namespace korvex
