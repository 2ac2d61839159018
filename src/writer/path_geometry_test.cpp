/*
 * Checks the writing of curves, markers and turnouts, and the look-ahead that gives the path's
 * slope. The curve cases call the handler on a hand-built run state and compare both the rewritten
 * fields and the recorded values. The marker and turnout cases convert a short route and compare
 * the whole output, so the order of the written lines counts too. The slope cases read an
 * in-memory file directly and also check that its reading position is restored. Settings are
 * global, so a test sets those it varies just before the call that reads them.
 */
#include "writer/path_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kPathRecord;
using ids::kPosition;
using ids::kTrackCurve;
using ids::kTrackMarker;
using ids::kTrackRail;
using ids::kTrackRailStart;
using ids::kTrackSection;

using PathGeometryTest = WriterTest;
using TextList = std::vector<std::string>;

// With tilting on, a cant of 100 becomes 500000 / 100 = 5000 and is clamped to 140, while 5000
// becomes 100. An offset of 3.8 counts as 3 whole metres, so 600 becomes 597 and -600 becomes
// -603. An offset of 0.5 counts as 0, which leaves the text "600.5" alone.
TEST_F(PathGeometryTest, CurvesTakeTheTiltingRuleAndTheRadiusAlongThePath) {
  const struct {
    int tilting;
    float offset;
    TextList given;
    TextList written;
    // The cant recorded in the state, which can differ from the written text: "10.5" stays as it
    // is but is recorded as 10, and an omitted cant as 0.
    int cant;
  } cases[] = {
      {1, 0, {"600", "100"}, {"600", "140"}, 140},
      {1, 0, {"600", "5000"}, {"600", "100"}, 100},
      {1, 0, {"600", "-4000"}, {"600", "-125"}, -125},
      {1, 0, {"600", "0"}, {"600", "0"}, 0},
      {1, 0, {"0", "100"}, {"0", "100"}, 100},
      {0, 0, {"600"}, {"600"}, 0},
      {0, 3.8f, {"600", "0"}, {"597", "0"}, 0},
      {0, 3.8f, {"-600"}, {"-603"}, 0},
      {0, 3.8f, {"0", "5", "x"}, {"0", "5", "x"}, 5},
      // What neither the tilting train nor the path changes keeps the route's text.
      {0, 0, {"500.46", "10.5"}, {"500.46", "10.5"}, 10},
      {1, 0, {"500.46", ""}, {"500.46", "0"}, 0},
      {1, 0.5f, {"600.5", "100.5"}, {"600.5", "140"}, 140},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given[0] + (c.given.size() > 1 ? ";" + c.given[1] : ""));
    global.tilting = c.tilting;
    RunState state;
    state.curtrk = 2;
    state.track[2].x = c.offset;
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleCurve(state, params));
    EXPECT_EQ(Texts(params), c.written);
    // The record keeps the route's own radius, 600 where 597 is written. The block geometry takes
    // the offset off when it uses the record, so storing 597 would subtract it twice.
    EXPECT_EQ(state.curveradius, TextToInt(c.given[0]));
    EXPECT_EQ(state.curvecant, c.cant);
  }
}

TEST_F(PathGeometryTest, MarkersAreHeldBackWhileAlternativePathsAreEnabled) {
  const std::vector<Line> lines = {
      {kTrackSection}, {kPosition, "1000"}, {kTrackMarker, "m.png;300"}, {kPosition, "1100"}};
  global.altpathchance = 0;
  EXPECT_EQ(Convert(lines),
            Route({"", "with track", "1000,.marker m.png;300,", "1100,", kDeveloperLine}));
  global.altpathchance = 20;
  // The group at 1000 stays without its marker. No turnout writes the marker earlier, so it comes
  // at the end, under a position line of its own.
  EXPECT_EQ(Convert(lines),
            Route({"", "with track", "1000,", "1100,", kDeveloperLine, "1000,.marker m.png;300,"}));
}

// The turn is 4 / 25 = 0.16, above the turnout limit of 0.01. Markers after 3000 - 1600 = 1400 are
// dropped, so the one at 1000 stays and the one at 2000 goes. The advance marker stands at 3000 -
// 800 = 2200, and a second 3000 line then returns to the turnout.
TEST_F(PathGeometryTest, ATurnoutShowsItsMarkersAndDropsThoseJustBeforeIt) {
  EXPECT_EQ(
      Convert({{kTrackSection},
               {kPosition, "1000"},
               {kTrackRailStart, "1;4;0;0"},
               {kTrackMarker, "m1.png;300"},
               {kPosition, "2000"},
               {kTrackMarker, "m2.png;300"},
               MetaRecord(kPathRecord, "0;1"),
               {kPosition, "3000"}}),
      Route({"", "with track", "1000,.railstart 1;4;0;0,", "2000,",
             "3000,.railend 1;4.000000;0.000000,.railstart 1;-4.000000;-0.000000;0,.turn 0.160000,",
             "1000,.marker m1.png;300,", "2200,.marker KVX\\objs\\turnout4.gif;800,",
             "3000,.marker KVX\\objs\\turnout2.gif;800,.curve 0;0,", kDeveloperLine}));
}

// 500 - 800 is below 0, so neither the advance marker nor its position lines are written. The rail
// at -4 gives a negative turn, which selects the other marker image.
TEST_F(PathGeometryTest, ATurnoutTooNearTheStartHasNoAdvanceMarker) {
  EXPECT_EQ(Convert({{kTrackSection},
                     {kPosition, "0"},
                     {kTrackRailStart, "1;-4;0;0"},
                     MetaRecord(kPathRecord, "0;1"),
                     {kPosition, "500"}}),
            Route({"", "with track", "0,.railstart 1;-4;0;0,",
                   "500,.railend 1;-4.000000;0.000000,.railstart 1;4.000000;-0.000000;0,"
                   ".turn -0.160000,.marker KVX\\objs\\turnout.gif;800,.curve 0;0,",
                   kDeveloperLine}));
}

TEST_F(PathGeometryTest, CurvesAreFoldedIntoTheTurnAndGivenBackAlongThePath) {
  const float slope = 4.0f / 25;
  // The curve starts in the block where the path turns, so half a block (12.5 m) is folded in, at
  // radius 600 - 4 = 596. The sum is narrowed to float as in the writer, so that the printed
  // digits match.
  const float into = static_cast<float>(slope + 12.5 / (596 * std::cos(12.5 / 596)));
  // At 125 the path runs parallel again, which takes the slope back out. The curve of 600 still
  // holds and the group has no curve command, so a whole block of it is folded in. The curve
  // itself returns at 150, with its recorded cant of 50.
  const float back = static_cast<float>(-slope + std::sin(25.0 / 596) / std::cos(25.0 / 596));
  EXPECT_EQ(
      Convert({{kTrackSection},
               {kPosition, "0"},
               {kTrackRailStart, "1;4;0;2"},
               MetaRecord(kPathRecord, "0;1"),
               {kPosition, "100"},
               {kTrackCurve, "600;50"},
               {kPosition, "125"},
               {kPosition, "150"},
               {kPosition, "175"},
               {kTrackCurve, "800"}}),
      Route({"", "with track", "0,.railstart 1;4;0;2,",
             std::string("100,.railend 1;4.000000;0.000000,.railstart 1;-4.000000;-0.000000;0,") +
                 ".turn " + Format("%f", into) +
                 ",.marker KVX\\objs\\turnout2.gif;800,.curve 0;0,.railtype 0;2,",
             "125,.turn " + Format("%f", back) + ",.railtype 0;2,.railtype 1;0,",
             "150,.curve 596;50,.railtype 0;2,.railtype 1;0,", "175,.curve 796,", kDeveloperLine}));
}

// Rail 1 counts at its first offset, 2, not 9. Rail 2's 5 lies in this block and is passed over.
// Its first offset after the boundary at 125 is 7, which ends the reading before the 8.
TEST_F(PathGeometryTest, GetTurnMeasuresFromOneRailInThisBlockToTheOtherInTheNext) {
  BufferedFile file = BufferedFile::FromText(Intermediate({
      {kTrackRail, "1;2"},
      {kTrackRail, "1;9"},
      {kPosition, "110"},
      {kTrackRail, "2;5"},
      {kPosition, "125"},
      {kTrackRail, "2;7"},
      {kTrackRail, "2;8"},
      {kPosition, "150"},
      {kTrackRail, "2;20"},
  }));
  float turn = 0;
  GetTurn(&file, 100, turn, 1, 0, 2, 1);
  EXPECT_FLOAT_EQ(turn, (7.0f - 2.0f) / 25);
  EXPECT_EQ(file.getpos(), 0);
  // Where the route gives no offsets, the ones passed in stand.
  GetTurn(&file, 150, turn, 3, 1, 4, 2);
  // The file's first position, 110, lies before the block at 150, so the reading ends there and
  // the slope is (2 - 1) / 25.
  EXPECT_FLOAT_EQ(turn, 1.0f / 25);
}

// In the second case rail 1's 2 is already taken when the route returns to 100, so only rail 2
// falls back to the offset passed in. In the third, 105 and 130 are not before their block starts,
// 100 and 125, and the reading goes on.
TEST_F(PathGeometryTest, GetTurnEndsWhereTheRouteGoesBackOverAStretch) {
  // Measured from rail 1 at 0 in the block at 100 to rail 2 at 1 in the next.
  const struct {
    const char* name;
    std::vector<Line> lines;
    float turn;
  } cases[] = {
      {"back before this block: neither offset is taken from the stretch laid again",
       {{kPosition, "110"},
        {kPosition, "75"},
        {kTrackRail, "1;2"},
        {kPosition, "125"},
        {kTrackRail, "2;7"}},
       1.0f / 25},
      {"back from the next block into this one: rail 2 is not taken from this block again",
       {{kTrackRail, "1;2"},
        {kPosition, "125"},
        {kPosition, "100"},
        {kTrackRail, "2;7"},
        {kPosition, "125"},
        {kTrackRail, "2;8"}},
       (1.0f - 2.0f) / 25},
      {"a step back within a block does not end the reading",
       {{kPosition, "110"},
        {kPosition, "105"},
        {kTrackRail, "1;2"},
        {kPosition, "125"},
        {kPosition, "135"},
        {kPosition, "130"},
        {kTrackRail, "2;7"}},
       (7.0f - 2.0f) / 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BufferedFile file = BufferedFile::FromText(Intermediate(c.lines));
    float turn = 0;
    GetTurn(&file, 100, turn, 1, 0, 2, 1);
    EXPECT_FLOAT_EQ(turn, c.turn);
    // The position must also be restored when a step back cuts the reading short.
    EXPECT_EQ(file.getpos(), 0);
  }
}

}  // namespace
}  // namespace korvex
