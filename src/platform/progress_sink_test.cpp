#include "platform/progress_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace korvex {
namespace {

TEST(ProgressSinkTest, BarRedrawsOnlyWhenTheValueChangesAndEndsItsLine) {
  char* data = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  ASSERT_NE(out, nullptr);
  {
    TerminalProgressBar bar(out);
    for (int position : {0, 0, 10, 10, 10, 55, 100, 100, 150}) bar.SetPosition(position);
  }
  std::fclose(out);
  std::string text(data, size);
  std::free(data);
  // 0, 10, 55 and 100 are drawn; 150 is 100 again.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4);
  EXPECT_NE(text.find(" 55%"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST(ProgressSinkTest, BarThatNeverDrewWritesNothing) {
  char* data = nullptr;
  size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  ASSERT_NE(out, nullptr);
  { TerminalProgressBar bar(out); }
  std::fclose(out);
  EXPECT_EQ(size, 0u);
  std::free(data);
}

}  // namespace
}  // namespace korvex
