/*
 * Pins the generator's exact output and its repeatability for a given seed.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(RandomTest, SeedOneGivesTheKnownSeries) {
  SeedRandom(1);
  // The state becomes 214013 + 2531011 = 2745024, and shifting that right by 16 leaves 41.
  EXPECT_EQ(Random(), 41);
  EXPECT_EQ(Random(), 18467);
  EXPECT_EQ(Random(), 6334);
}

TEST(RandomTest, ASeedReproducesItsSeriesWithinRange) {
  SeedRandom(12345);
  std::vector<int> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random());
  SeedRandom(12345);
  for (int i = 0; i < 100; ++i) {
    int r = Random();
    EXPECT_EQ(r, first[static_cast<size_t>(i)]);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 32767);
  }
}

}  // namespace
}  // namespace korvex
