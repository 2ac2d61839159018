/*
 * Checks both look-ahead searches on short intermediate texts. Each test builds a buffer with
 * AfterFirstLine, which has already read the opening position command, and then searches the group
 * behind it. Most inputs go on with a second position and a command that would match, to show that
 * the search does not run past the group.
 */
#include "writer/look_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kPosition;
using ids::kTrackCurve;
using ids::kTrackPitch;
using ids::kTrackRail;
using ids::kTrackRailEnd;
using ids::kTrackRailStart;
using ids::kTrackRailType;

// A buffer positioned after its first line, as the writer is after reading a command.
BufferedFile AfterFirstLine(const std::vector<Line>& lines) {
  BufferedFile file = BufferedFile::FromText(Intermediate(lines));
  std::string line;
  // The opening position command has to be read first; a search starting on it would stop at once
  // and find nothing.
  file.getline(line, kIntermediateLineSize, true);
  return file;
}

TEST(LookAheadTest, GetTrkReadsTheRailsPositionFromThePositionGroup) {
  const std::vector<Line> lines = {
      {kPosition, "100"},       {kTrackRailType, "2;7"},   {kTrackRail, "2;3.5;0.5"},
      {kTrackRailStart, "1;9"}, {kTrackRail, "2;4.5;1;3"}, {kPosition, "125"},
      {kTrackRail, "2;9;9;9"},
  };
  struct {
    bool all;
    int result;
    float x;
    float y;
    int railtype;
  } const cases[] = {
      {false, kTrackRail, 3.5f, 0.5f, 7},  // the first rail command; the railtype before it applies
      {true, kTrackRail, 4.5f, 1, 3},      // the last one of the group; nothing after the position
  };
  for (const auto& c : cases) {
    BufferedFile file = AfterFirstLine(lines);
    int start = file.getpos();
    // A fresh record for each case, since fields that a command omits keep the values already in
    // it.
    Track track;
    // With all false, railtype 2;7 is applied and the search ends at rail 2;3.5;0.5, which names
    // no type, so 7 stays. With all true it goes on past rail 1 to 2;4.5;1;3, which replaces all
    // three values.
    EXPECT_EQ(GetTrk(&file, track, 2, c.all, false), c.result);
    EXPECT_EQ(track.x, c.x);
    EXPECT_EQ(track.y, c.y);
    EXPECT_EQ(track.railtype, c.railtype);
    EXPECT_EQ(file.getpos(), start);
  }
}

TEST(LookAheadTest, GetTrkTakesABareRailendAndNothingOutsideTheGroup) {
  BufferedFile file = AfterFirstLine({{kPosition, "100"},
                                      {kTrackRail, "3"},
                                      {kTrackRailEnd, "3"},
                                      {kPosition, "125"},
                                      {kTrackRail, "4;1"}});
  Track track;
  // A value to be kept: neither the rail command without offsets nor the bare railend may change
  // it.
  track.x = 2;
  EXPECT_EQ(GetTrk(&file, track, 3, false, false), kTrackRailEnd);
  EXPECT_EQ(track.x, 2);
  // Rail 4 is laid only after position 125, outside the group, so there is no command to take.
  EXPECT_EQ(GetTrk(&file, track, 4, false, false), -1);
}

TEST(LookAheadTest, GetCmdTakesTheFirstTheLastOrRemovesThemAll) {
  const std::vector<Line> lines = {
      {kPosition, "100"},    {kTrackCurve, "600;5"}, {kTrackPitch, "1"},
      {kTrackCurve, "-300"}, {kPosition, "125"},     {kTrackCurve, "900"},
  };
  struct {
    bool all;
    bool remove;
    std::vector<std::string> found;
  } const cases[] = {
      {false, false, {"600", "5"}},
      {true, false, {"-300"}},
      {false, true, {"600", "5"}},
  };
  for (const auto& c : cases) {
    BufferedFile file = AfterFirstLine(lines);
    int start = file.getpos();
    Stack out;
    // The group holds the curves 600;5 and -300. The first is found unless all is set, and remove
    // still gives the first although it empties both lines.
    EXPECT_TRUE(GetCmd(&file, &out, kTrackCurve, c.all, c.remove, -1));
    EXPECT_EQ(Texts(out), c.found);
    EXPECT_EQ(file.getpos(), start);
    if (c.remove) {
      // The removed lines are left empty in place: their text becomes carriage returns.
      auto emptied = [](const Line& line) {
        // The line feed is left out of the count and added again, so the emptied line is as long
        // as the original and later positions in the buffer do not shift.
        return std::string(Intermediate({line}).size() - 1, '\r') + "\n";
      };
      // Both curves of the group are emptied, while the pitch between them and the curve behind
      // position 125 stay as they were.
      EXPECT_EQ(file.text(), Intermediate({{kPosition, "100"}}) + emptied(lines[1]) +
                                 Intermediate({{kTrackPitch, "1"}}) + emptied(lines[3]) +
                                 Intermediate({{kPosition, "125"}, {kTrackCurve, "900"}}));
    }
  }
}

TEST(LookAheadTest, GetCmdFilterMatchesTheFirstParameter) {
  BufferedFile file = AfterFirstLine({{kPosition, "100"},
                                      {kTrackRailType, "1;4"},
                                      {kTrackRailType, "0;6"},
                                      {kTrackRailType, "0;8"}});
  Stack out;
  // Filter 0 passes over 1;4 and stops at 0;6, so 0;8 is not reached. The matched index stays in
  // the result as its first parameter.
  EXPECT_TRUE(GetCmd(&file, &out, kTrackRailType, false, false, 0));
  EXPECT_EQ(Texts(out), (std::vector<std::string>{"0", "6"}));
  // No railtype here names rail 5: the search fails and pushes nothing onto out.
  EXPECT_FALSE(GetCmd(&file, &out, kTrackRailType, false, false, 5));
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace korvex
