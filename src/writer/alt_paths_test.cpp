#include "writer/alt_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kPathRecord;
using ids::kPosition;
using ids::kStructureFreeObj;
using ids::kStructureSection;
using ids::kTrackCurve;
using ids::kTrackDike;
using ids::kTrackDikeEnd;
using ids::kTrackFreeObj;
using ids::kTrackPole;
using ids::kTrackRail;
using ids::kTrackRailEnd;
using ids::kTrackRailStart;
using ids::kTrackRailType;
using ids::kTrackSection;
using ids::kTrackSignal;
using ids::kTrackWall;
using ids::kTrackWallEnd;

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
const std::vector<Line> kSideRail = {
    {kTrackSection},
    {kPosition, "0"},
    {kTrackRailStart, "1;4;0;2"},
    {kTrackRailType, "0;1"},
    MetaRecord(kPathRecord, "0;0"),
    MetaRecord(kPathRecord, "0;1"),
    MetaRecord(kPathRecord, "3;5"),
    {kPosition, "100"},
    {kPosition, "125"},
    {kTrackRail, "1;4"},
    {kPosition, "150"},
};

TEST_F(AltPathsTest, AtFullChanceThePathTakesTheSideRail) {
  global.altpathchance = 100;
  EXPECT_EQ(Convert(kSideRail),
            Route({"", "with track", "0,.railstart 1;4;0;2,.railtype 0;1,",
                   "100,.railend 1;4.000000;0.000000,.railstart 1;-4.000000;-0.000000;1,"
                   ".turn 0.160000,.marker KVX\\objs\\turnout2.gif;800,.curve 0;0,.railtype 0;2,",
                   "125,.turn -0.160000,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "150,.curve 0;0,", kDeveloperLine}));
}

TEST_F(AltPathsTest, AtNoChanceThePathStaysButBothNumbersAreDrawn) {
  global.altpathchance = 0;
  EXPECT_EQ(Convert(kSideRail), Route({"", "with track", "0,.railstart 1;4;0;2,.railtype 0;1,",
                                       "100,", "125,.rail 1;4,", "150,", kDeveloperLine}));
  int next = Random();
  EXPECT_EQ(next, DrawAfter(2));
}

TEST_F(AltPathsTest, ASwitchRecordFromAnotherRailIsIgnored) {
  global.altpathchance = 100;
  EXPECT_EQ(Convert({{kTrackSection},
                     MetaRecord(kPathRecord, "3;5"),
                     {kPosition, "100"},
                     {kTrackRail, "5;1"}}),
            Route({"", "with track", "100,.rail 5;1,", kDeveloperLine}));
  int next = Random();
  EXPECT_EQ(next, DrawAfter(0));
}

TEST_F(AltPathsTest, LongStepsOffTheMainRailAreSplitAtBlockBoundaries) {
  // Onto rail 2 at 100: the step to 200 is cut at the last boundary before it. Rail 2 is not laid
  // yet: the output's rail 2 only begins.
  EXPECT_EQ(Convert({{kTrackSection},
                     MetaRecord(kPathRecord, "0;2"),
                     {kPosition, "100"},
                     {kPosition, "200"}}),
            Route({"", "with track", "100,.railstart 2;-0.000000;-0.000000;0,.railtype 0;0,",
                   "175,.railtype 0;0,.railtype 2;0,", "200,", kDeveloperLine}));
  // Back from rail 2 at 100: cut at the first boundary after it, where the block resets prevtrk.
  EXPECT_EQ(Positions(Convert({{kTrackSection},
                               MetaRecord(kPathRecord, "0;2"),
                               {kPosition, "75"},
                               MetaRecord(kPathRecord, "2;0"),
                               {kPosition, "100"},
                               {kPosition, "200"}})),
            (std::vector<int>{75, 100, 125, 200}));
  // A step backwards is never split, however far it goes.
  EXPECT_EQ(Positions(Convert({{kTrackSection},
                               MetaRecord(kPathRecord, "0;2"),
                               {kPosition, "100"},
                               {kPosition, "-2147483648"}})),
            (std::vector<int>{100, -2147483648}));
}

// A side rail that leaves the main rail at 100, runs 4 m beside it with a train standing on it,
// and rejoins it at 450; a main-rail curve lies where it leaves.
const std::vector<Line> kDetour = {
    {kStructureSection},
    {kStructureFreeObj, "0;Tracks\\Wagon1.X"},
    {kTrackSection},
    {kPosition, "0"},
    {kTrackRailType, "0;1"},
    MetaRecord(kPathRecord, "0;0"),
    MetaRecord(kPathRecord, "0;1"),
    {kPosition, "100"},
    {kTrackRailStart, "1;0;0;2"},
    {kPosition, "125"},
    {kTrackRail, "1;2"},
    {kPosition, "150"},
    {kTrackRail, "1;4"},
    {kTrackCurve, "1000;20"},
    {kPosition, "200"},
    {kTrackSignal, "3;S1;-3;5"},
    {kPosition, "300"},
    {kTrackFreeObj, "1;0;0;0"},
    {kTrackFreeObj, "0;0;4;0"},
    {kPosition, "400"},
    {kTrackRail, "1;4"},
    {kPosition, "425"},
    {kTrackRail, "1;2"},
    MetaRecord(kPathRecord, "1;0"),
    {kPosition, "450"},
    {kTrackRailEnd, "1;0"},
    {kPosition, "500"},
};

// The output line of the given position.
std::string LineAt(const std::string& route, const std::string& position) {
  size_t start = route.find("\r\n" + position + ",");
  if (start == std::string::npos) return "";
  return route.substr(start + 2, route.find("\r\n", start + 2) - start - 2);
}

TEST_F(AltPathsTest, TheOutputsMainRailFollowsADetourAndBack) {
  global.altpathchance = 100;
  std::string route = Convert(kDetour);
  EXPECT_EQ(route,
            Route({"", "with structure", ".freeobj(0) Tracks\\Wagon1.X,", "with track",
                   "0,.railtype 0;1,",
                   "100,.railstart 1;-0.000000;-0.000000;1,.turn 0.080000,.marker "
                   "KVX\\objs\\turnout2.gif;800,.curve 0;0,.railtype 0;2,",
                   "125,.curve 0;0,.rail 1;-2.000000;0.000000;1,.railtype 0;2,",
                   "150,.turn -0.067449,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "175,.curve 996;20,.railtype 0;2,.railtype 1;1,",
                   "200,.signal 3;S1;-7.000000;5,.railtype 0;2,.railtype 1;1,",
                   "275,.railtype 0;2,.railtype 1;1,",
                   "300,.freeobj 0;0;0.000000;0,.freeobj 1;0;4.000000;0,.railtype 0;2,"
                   ".railtype 1;1,",
                   "375,.railtype 0;2,.railtype 1;1,",
                   "400,.turn -0.054894,.curve 0;0,.rail 1;-4.000000;0.000000;1,.railtype 0;2,",
                   "425,.turn 0.025055,.curve 0;0,.rail 1;-2.000000;0.000000;1,.railtype 0;2,",
                   "450,.railend 1;-0.000000;-0.000000,.turn 0.105005,.marker "
                   "KVX\\objs\\turnout2.gif;800,.railtype 0;1,"
                   ".railtype 0;1,",
                   "475,.curve 1000;20,", "500,", kDeveloperLine}));
  global.altpathtrains = kAltPathRemove;
  EXPECT_EQ(LineAt(Convert(kDetour), "300"), "300,.railtype 0;2,.railtype 1;1,");
  global.altpathtrains = kAltPathRelocate;
  EXPECT_EQ(LineAt(Convert(kDetour), "300"),
            "300,.freeobj 1;0;0.000000;0,.freeobj 0;0;0.000000;0,.railtype 0;2,.railtype 1;1,");
}

// At a change of path the output's rails 0 and 1 exchange their walls, dikes and poles: what
// each now shows is written, and only what stood there is ended. The records follow what the
// simulator holds: a dike without a side is rejected, an omitted pole interval keeps the last one.
TEST_F(AltPathsTest, AChangeOfPathEndsOnlyTheStructuresThatStand) {
  global.altpathchance = 100;
  const std::vector<Line> lines = {
      {kTrackSection},
      {kPosition, "0"},
      {kTrackRailStart, "1;4;0;2"},
      {kTrackWall, "0;-1;3"},
      {kTrackDike, "1;1;2"},
      {kTrackDike, "1"},
      {kTrackPole, "0;0;1;75;1"},
      {kPosition, "25"},
      {kTrackPole, "0;0;1;;1"},
      MetaRecord(kPathRecord, "0;1"),
      {kPosition, "100"},
      {kPosition, "125"},
      // The route's main rail has no dike to end: nothing is written for it.
      {kTrackDikeEnd, "0"},
      {kTrackWallEnd, "0"},
  };
  const std::string route = Convert(lines);
  EXPECT_EQ(LineAt(route, "25"), "25,.pole 0;0;1;;1,");
  EXPECT_EQ(LineAt(route, "100").substr(0, LineAt(route, "100").find(",.turn")),
            "100,.railend 1;4.000000;0.000000,.railstart 1;-4.000000;-0.000000;0,"
            ".wall 1;-1;3,.dikeend 1,.pole 1;0;1;75;1,.wallend 0,.dike 0;1;2,.poleend 0");
  const std::string back = LineAt(route, "125");
  EXPECT_NE(back.find(",.wallend 1,"), std::string::npos) << back;
  EXPECT_EQ(back.find("dikeend"), std::string::npos) << back;
}

// Cleaning writes the section line for a switch point's position after its switch records: the
// decision waits for the position, so that the rails it ends and begins belong to it and the
// route's own end of the rail left is written once, by the decision.
TEST_F(AltPathsTest, TheDecisionFollowsThePositionBehindASectionLine) {
  global.altpathchance = 100;
  const std::vector<Line> lines = {
      {kTrackSection},
      {kPosition, "0"},
      {kTrackRailStart, "1;4;0;2"},
      MetaRecord(kPathRecord, "0;1"),
      {kPosition, "100"},
      {kStructureSection},
      {kStructureFreeObj, "0;tree.x"},
      MetaRecord(kPathRecord, "1;0"),
      {kTrackSection},
      {kPosition, "125"},
      {kTrackRailEnd, "1"},
  };
  const std::string route = Convert(lines);
  const std::string line = LineAt(route, "125");
  EXPECT_EQ(line.substr(0, line.find(",.turn")), "125,.railend 1;-4.000000;-0.000000") << route;
  // Nothing of the decision before the position, and no second end of the rail after it.
  const size_t back = route.find("with structure");
  EXPECT_EQ(route.find(".railend 1", back), route.find("125,.railend 1") + 4) << route;
  EXPECT_EQ(route.find(".railend 1", route.find("125,") + 5), std::string::npos) << route;
}

// A route that steps back while the path is off the main rail: the block stepped back to gets
// no rails from the writer, which the simulator would place before the rail the route lays later.
TEST_F(AltPathsTest, ABlockSteppedBackToIsNotCompleted) {
  global.altpathchance = 100;
  const std::string route = Convert({{kTrackSection},
                                     {kPosition, "0"},
                                     {kTrackRailStart, "1;4;0;2"},
                                     MetaRecord(kPathRecord, "0;1"),
                                     {kPosition, "100"},
                                     {kPosition, "125"},
                                     {kPosition, "150"},
                                     {kTrackRailStart, "3;8;0;0"},
                                     {kPosition, "125"},
                                     {kPosition, "150"}});
  const size_t back = route.find("\r\n125,", route.find("\r\n150,"));
  ASSERT_NE(back, std::string::npos) << route;
  const std::string stretch = route.substr(back, route.find("\r\n", back + 2) - back);
  EXPECT_EQ(stretch.find(".rail 3"), std::string::npos) << route;
}

}  // namespace
}  // namespace korvex
