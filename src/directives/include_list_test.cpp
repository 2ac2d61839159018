/*
 * Checks how the argument of an include list is split into choices and how one of them is drawn.
 * The reading tests compare the complete choices or the exact fault text. The drawing tests seed
 * the random generator first, because ChooseInclude draws from the same generator and its results
 * depend on that state.
 */
#include "directives/include_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"

namespace korvex {
namespace {

// Writes the choices as one string, since IncludeChoice has no equality operator; a mismatch then
// shows every field.
std::string Describe(const std::vector<IncludeChoice>& choices) {
  std::string text;
  for (const IncludeChoice& c : choices) {
    text += "[" + c.file + " " + std::to_string(c.offset) + " " + std::to_string(c.weight) + "]";
  }
  return text;
}

TEST(IncludeListTest, FilesWithOffsetsAndWeights) {
  struct Case {
    const char* argument;
    std::vector<IncludeChoice> choices;
  };
  const Case cases[] = {
      {"a.csv", {{"a.csv", 0, 1}}},
      {" sub\\b.csv ", {{"sub\\b.csv", 0, 1}}},
      {"a.csv:1000.5", {{"a.csv", 1000.5, 1}}},
      {"a.csv: -20 ; 3", {{"a.csv", -20, 3}}},
      // A missing last weight counts as 1.
      {"a.csv;2;b.csv:100", {{"a.csv", 0, 2}, {"b.csv", 100, 1}}},
      {"a.csv;0.5;b.csv;1.5", {{"a.csv", 0, 0.5}, {"b.csv", 0, 1.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    std::vector<IncludeChoice> choices;
    std::string fault;
    ASSERT_TRUE(ReadIncludeList(c.argument, choices, fault)) << fault;
    EXPECT_EQ(Describe(choices), Describe(c.choices));
  }
}

TEST(IncludeListTest, AFaultIncludesNothing) {
  struct Case {
    const char* argument;
    const char* fault;
  };
  // Items alternate between file and weight, so a ";" after a weight opens another file item:
  // "a.csv;1;" fails on its empty third item.
  const Case cases[] = {
      {"", "no file name"},
      {"a.csv;1;;1", "no file name"},
      {"a.csv;1;", "no file name"},
      {":100", "no file name"},
      {"a.csv:abc", "the track position offset \"abc\" is not a number"},
      {"a.csv:100:200", "the track position offset \"100:200\" is not a number"},
      {"a.csv:", "the track position offset \"\" is not a number"},
      {"a.csv;0;b.csv", "the weight \"0\" is not a positive number"},
      {"a.csv;-1", "the weight \"-1\" is not a positive number"},
      {"a.csv;;b.csv", "the weight \"\" is not a positive number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    std::vector<IncludeChoice> choices;
    std::string fault;
    EXPECT_FALSE(ReadIncludeList(c.argument, choices, fault));
    EXPECT_EQ(fault, c.fault);
  }
}

TEST(IncludeListTest, TheChoiceFollowsTheWeights) {
  // The weights add up to 4.001, so 4000 draws should give about 1000, 3000 and 1.
  const std::vector<IncludeChoice> choices = {{"a", 0, 1}, {"b", 0, 3}, {"c", 0, 0.001}};
  SeedRandom(7);
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[ChooseInclude(choices)];
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_NEAR(counts[1], 3000, 100);
  EXPECT_LT(counts[2], 10);
}

// The clock seeds the generator: seeds a second apart choose as freely as any others.
TEST(IncludeListTest, NeighbouringSeedsChooseApart) {
  // With equal weights, 40 seeds should pick the first file about 20 times.
  const std::vector<IncludeChoice> choices = {{"a", 0, 1}, {"b", 0, 1}};
  int first = 0;
  for (unsigned seed = 1000; seed < 1040; ++seed) {
    SeedRandom(seed);
    if (ChooseInclude(choices) == 0) ++first;
  }
  EXPECT_NEAR(first, 20, 8);
}

// The first number after seeding is kept, then the generator is seeded alike again; it can come up
// after ChooseInclude only if that call left the generator alone.
TEST(IncludeListTest, ASingleFileTakesNoDraw) {
  SeedRandom(7);
  const int first = Random();
  SeedRandom(7);
  EXPECT_EQ(ChooseInclude({{"a", 0, 5}}), 0u);
  EXPECT_EQ(Random(), first);
}

}  // namespace
}  // namespace korvex
