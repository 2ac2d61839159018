#include "platform/progress_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "support/temp_folder.h"

namespace korvex {
namespace {

// What a bar on a file draws for the positions given, in that order.
std::string Drawn(std::initializer_list<int> positions) {
  testing::TempWorkFolder folder;
  std::FILE* out = std::fopen("bar.txt", "wb");
  if (out == nullptr) return "(cannot write bar.txt)";
  {
    TerminalProgressBar bar(out);
    for (int position : positions) bar.SetPosition(position);
  }
  std::fclose(out);
  return folder.Read("bar.txt");
}

TEST(ProgressSinkTest, BarRedrawsOnlyWhenTheValueChangesAndEndsItsLine) {
  std::string text = Drawn({0, 0, 10, 10, 10, 55, 100, 100, 150});
  // 0, 10, 55 and 100 are drawn; 150 is 100 again.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4);
  EXPECT_NE(text.find(" 55%"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(ProgressSinkTest, BarThatNeverDrewWritesNothing) {
  EXPECT_EQ(Drawn({}), "");
}

}  // namespace
}  // namespace korvex
