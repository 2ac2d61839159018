/*
 * Checks that a fixed time of day is returned as given and that the real clock gives plausible
 * values afterwards.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(ClockTest, TestsCanFixTheTimeOfDay) {
  SetTimeOfDaySourceForTesting([] { return TimeOfDay{7, 45, 30}; });
  TimeOfDay fixed = LocalTimeOfDay();
  EXPECT_EQ(fixed.hour, 7);
  EXPECT_EQ(fixed.minute, 45);
  EXPECT_EQ(fixed.second, 30);
  // The source is global and would otherwise outlast this test.
  SetTimeOfDaySourceForTesting(nullptr);
  TimeOfDay real = LocalTimeOfDay();
  EXPECT_GE(real.hour, 0);
  EXPECT_LE(real.hour, 23);
  EXPECT_GT(NowSeconds(), 0);
}

}  // namespace
}  // namespace korvex
