#include "writer/alt_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using AltPathsTest = WriterTest;

// The positions of the output's position lines, in order.
std::vector<int> Positions(const std::string& route) {
  std::vector<int> positions;
  size_t start = 0;
  while (start < route.size()) {
    size_t end = route.find("\r\n", start);
    if (end == std::string::npos) end = route.size();
    std::string line = route.substr(start, end - start);
    size_t comma = line.find(',');
    if (comma != std::string::npos && comma > 0 && line.find_first_not_of("-0123456789") == comma) {
      positions.push_back(TextToInt(line));
    }
    start = end + 2;
  }
  return positions;
}

// Rail 1 lies 4 m beside the main rail; at 100 the path may stay or change onto it.
const std::vector<IntermediateLine> kSideRail = {
    {6, nullptr},  {0, "0"},   {59, "1;4;0;2"}, {62, "0;1"}, {-2, "1;0;0"}, {-2, "1;0;1"},
    {-2, "1;3;5"}, {0, "100"}, {0, "125"},      {60, "1;4"}, {0, "150"},
};

TEST_F(AltPathsTest, AtFullChanceThePathTakesTheSideRail) {
  global.altpathchance = 100;
  EXPECT_EQ(Convert(kSideRail),
            Route({"", "with track", "0,.railstart 1;4.000000;0.000000;2,.railtype 0;1,",
                   "100,.railend 1;4.000000;0.000000,.railstart 1;-4.000000;-0.000000;1,"
                   ".wallend 1,.dikeend 1,.poleend 1,.wallend 0,.dikeend 0,.poleend 0,"
                   ".turn 0.160000,.marker KVX\\objs\\turnout2.gif;800,.curve 0;0,.railtype 0;2,",
                   "125,.turn -0.160000,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "150,.curve 0;0,", kDeveloperLine}));
}

TEST_F(AltPathsTest, AtNoChanceThePathStaysButBothNumbersAreDrawn) {
  global.altpathchance = 0;
  EXPECT_EQ(Convert(kSideRail),
            Route({"", "with track", "0,.railstart 1;4.000000;0.000000;2,.railtype 0;1,", "100,",
                   "125,.rail 1;4.000000;0.000000;2,", "150,", kDeveloperLine}));
  int next = Random();
  EXPECT_EQ(next, DrawAfter(2));
}

TEST_F(AltPathsTest, ASwitchRecordFromAnotherRailIsIgnored) {
  global.altpathchance = 100;
  EXPECT_EQ(Convert({{6, nullptr}, {-2, "1;3;5"}, {0, "100"}, {60, "5;1"}}),
            Route({"", "with track", "100,.rail 5;1.000000;0.000000;0,", kDeveloperLine}));
  int next = Random();
  EXPECT_EQ(next, DrawAfter(0));
}

TEST_F(AltPathsTest, LongStepsOffTheMainRailAreSplitAtBlockBoundaries) {
  // Onto rail 2 at 100: the step to 200 is cut at the last boundary before it.
  EXPECT_EQ(Convert({{6, nullptr}, {-2, "1;0;2"}, {0, "100"}, {0, "200"}}),
            Route({"", "with track",
                   "100,.railend 2;0.000000;0.000000,.railstart 2;-0.000000;-0.000000;0,"
                   ".wallend 2,.dikeend 2,.poleend 2,.wallend 0,.dikeend 0,.poleend 0,"
                   ".railtype 0;0,",
                   "175,.railtype 0;0,.railtype 2;0,", "200,", kDeveloperLine}));
  // Back from rail 2 at 100: cut at the first boundary after it, where the block resets prevtrk.
  EXPECT_EQ(Positions(Convert(
                {{6, nullptr}, {-2, "1;0;2"}, {0, "75"}, {-2, "1;2;0"}, {0, "100"}, {0, "200"}})),
            (std::vector<int>{75, 100, 125, 200}));
  // A step backwards is never split, however far it goes.
  EXPECT_EQ(Positions(Convert({{6, nullptr}, {-2, "1;0;2"}, {0, "100"}, {0, "-2147483648"}})),
            (std::vector<int>{100, -2147483648}));
}

// A side rail that leaves the main rail at 100, runs 4 m beside it with a train standing on it,
// and rejoins it at 450; a main-rail curve lies where it leaves.
const std::vector<IntermediateLine> kDetour = {
    {3, nullptr},    {55, "0;Tracks\\Wagon1.X"},
    {6, nullptr},    {0, "0"},
    {62, "0;1"},     {-2, "1;0;0"},
    {-2, "1;0;1"},   {0, "100"},
    {59, "1;0;0;2"}, {0, "125"},
    {60, "1;2"},     {0, "150"},
    {60, "1;4"},     {64, "1000;20"},
    {0, "200"},      {69, "3;S1;-3;5"},
    {0, "300"},      {88, "1;0;0;0"},
    {88, "0;0;4;0"}, {0, "400"},
    {60, "1;4"},     {0, "425"},
    {60, "1;2"},     {-2, "1;1;0"},
    {0, "450"},      {61, "1;0"},
    {0, "500"},
};

std::string TrainsAt300(const std::string& route) {
  size_t start = route.find("\r\n300,");
  return route.substr(start + 2, route.find("\r\n", start + 2) - start - 2);
}

TEST_F(AltPathsTest, TheOutputsMainRailFollowsADetourAndBack) {
  global.altpathchance = 100;
  std::string route = Convert(kDetour);
  EXPECT_EQ(route,
            Route({"", "with structure", ".freeobj(0) tracks\\wagon1.x,", "with track",
                   "0,.railtype 0;1,",
                   "100,.railend 1;0.000000;0.000000,.railstart 1;-0.000000;-0.000000;1,"
                   ".wallend 1,.dikeend 1,.poleend 1,.wallend 0,.dikeend 0,.poleend 0,"
                   ".turn 0.080000,.marker KVX\\objs\\turnout2.gif;800,.curve 0;0,.railtype 0;2,",
                   "125,.curve 0;0,.rail 1;-2.000000;0.000000;1,.railtype 0;2,",
                   "150,.turn -0.067449,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "175,.curve 996;20,.railtype 0;2,.railtype 1;1,",
                   "200,.signal 3;S1;-7.000000;5.000000;1,.railtype 0;2,.railtype 1;1,",
                   "275,.railtype 0;2,.railtype 1;1,",
                   "300,.freeobj 0;0;0.000000;0,.freeobj 1;0;4.000000;0,.railtype 0;2,"
                   ".railtype 1;1,",
                   "375,.railtype 0;2,.railtype 1;1,",
                   "400,.turn -0.054894,.curve 0;0,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "425,.turn 0.025055,.curve 0;0,.rail 1;-2.000000;0.000000;1,.railtype 0;2,",
                   "450,.railend 1;-0.000000;-0.000000,.wallend 0,.dikeend 0,.poleend 0,"
                   ".wallend 0,.dikeend 0,.poleend 0,.wallend 1,.dikeend 1,.poleend 1,"
                   ".turn 0.105005,.marker KVX\\objs\\turnout2.gif;800,.railtype 0;1,"
                   ".railtype 0;1,",
                   "475,.curve 1000;20,", "500,", kDeveloperLine}));
  global.altpathtrains = kAltPathRemove;
  EXPECT_EQ(TrainsAt300(Convert(kDetour)), "300,.railtype 0;2,.railtype 1;1,");
  global.altpathtrains = kAltPathRelocate;
  EXPECT_EQ(TrainsAt300(Convert(kDetour)),
            "300,.freeobj 1;0;0.000000;0,.freeobj 0;0;0.000000;0,.railtype 0;2,.railtype 1;1,");
}

}  // namespace
}  // namespace korvex
