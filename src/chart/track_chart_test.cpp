/*
 * Runs the chart pass on small intermediate files built from command lines and compares the page,
 * byte for byte, with HTML put together by hand. The fixture writes the lines as kvx.tmp in the
 * work folder, runs Intermediate2Tech there and reads chart.html back. A row is labelled with the
 * position its changes stand under and comes out once a later position line follows, so an input
 * that expects rows ends with one further position. The last tests check what the user is told on
 * failure and what a progress sink receives.
 */
#include "chart/track_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paths.h"
#include "route/command_ids.h"
#include "support/intermediate_lines.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

using ids::kPathRecord;
using ids::kPosition;
using ids::kTrackDike;
using ids::kTrackDikeEnd;
using ids::kTrackPole;
using ids::kTrackRail;
using ids::kTrackRailEnd;
using ids::kTrackRailStart;
using ids::kTrackRailType;
using ids::kTrackSta;
using ids::kTrackStation;
using ids::kTrackWall;
using ids::kTrackWallEnd;

const std::string kHead =
    "<html><head><style type=text/css>\r\n"
    "table {font-family:arial;font-size:8pt;}\r\n"
    "td.path {background-color:#FFFFDD;}\r\n"
    "</style></head><body><center>"
    "<table cellspacing=2 cellpadding=2 border=2>";
const std::string kTail = "</table></center></body></html>";
// Rail 0 as it starts: on the path, straight ahead, nothing beside it.
const std::string kMainRail = "<td></td><td class=\"path\">Tr #0, ty:0, x:0.0, y:0.0</td><td></td>";

// Three empty cells for each rail that is not laid. The counts in an expected row have to add up
// to 16 rails, for instance the main rail, rail 1 and Inactive(14).
std::string Inactive(int rails) {
  std::string cells;
  for (int i = 0; i < rails; ++i) cells += "<td></td><td></td><td></td>";
  return cells;
}

std::string Page(const std::string& rows) {
  return kHead + rows + kTail;
}

using testing::Line;
using testing::MetaRecord;

class TrackChartTest : public testing::FreshStateTest {
 protected:
  // Kept apart from Chart for the tests that call the pass themselves, with a blocked output or
  // with a progress sink.
  void WriteIntermediate(const std::vector<Line>& lines) {
    work.Write("kvx.tmp", testing::Intermediate(lines));
  }

  // Runs the chart on lines and returns the page.
  std::string Chart(const std::vector<Line>& lines) {
    WriteIntermediate(lines);
    // EXPECT rather than ASSERT, since ASSERT can only leave a function that returns void. After a
    // failure the page is still read and compared.
    EXPECT_TRUE(Intermediate2Tech(nullptr));
    return work.Read(kChartFile);
  }
};

struct NoRowCase {
  const char* name;
  std::vector<Line> lines;
};

TEST_F(TrackChartTest, PagesWithoutRows) {
  // Each input lacks something a row needs: 10, 30 and 60 are not multiples of 25, the changes at
  // 25 have no later position line to bring their row out, and the rails 16, -1 and 99 do not
  // exist.
  const NoRowCase cases[] = {
      {"changes only at positions off the 25 m grid",
       {{kPosition, "10"},
        {kTrackRailStart, "1;2;0;1"},
        {kPosition, "30"},
        {kTrackRail, "1;3"},
        {kPosition, "60"}}},
      {"changes after the last position line",
       {{kPosition, "0"}, {kPosition, "25"}, {kTrackRailStart, "1;2"}, {kTrackWall, "0;0;1"}}},
      {"rail indexes outside 0 to 15",
       {{kPosition, "0"},
        {kTrackRailStart, "16;1"},
        {kPosition, "25"},
        {kTrackWall, "-1;0;1"},
        {kPosition, "50"},
        {kTrackRailEnd, "99"},
        {kPosition, "75"}}},
      {"statements the command table does not know",
       {{kPosition, "0"}, testing::Carried("track", "0", ".RailStart 1;2;0;1"), {kPosition, "25"}}},
      {"empty intermediate file", {}},
  };
  for (const NoRowCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Chart(c.lines), Page(""));
  }
}

TEST_F(TrackChartTest, RailStartedAtFifty) {
  // Position 0 gives no row because nothing changes there. The arguments of the rail start are
  // index, x, y and type, so 1;3.5;0;2 shows as x:3.5, y:0.0, ty:2. The type command at 75
  // replaces the 2 by 4 and leaves x as it was.
  std::string page = Chart({{kPosition, "0"},
                            {kPosition, "50"},
                            {kTrackRailStart, "1;3.5;0;2"},
                            {kPosition, "75"},
                            {kTrackRailType, "1;4"},
                            {kPosition, "100"}});
  EXPECT_EQ(page, Page("<tr><th>50</th>" + kMainRail +
                       "<td></td><td>Tr #1, ty:2, x:3.5, y:0.0</td><td></td>" + Inactive(14) +
                       "</tr>"
                       "<tr><th>75</th>" +
                       kMainRail + "<td></td><td>Tr #1, ty:4, x:3.5, y:0.0</td><td></td>" +
                       Inactive(14) + "</tr>"));
}

// A pole leaves nothing to see, but the block still gets its row; so does a railtype command
// whose rail index is out of range.
TEST_F(TrackChartTest, InvisibleChangesStillGiveARow) {
  std::string page = Chart({{kPosition, "0"},
                            {kTrackPole, "0;1;0;0"},
                            {kPosition, "25"},
                            {kTrackRailType, "40;3"},
                            {kPosition, "50"}});
  std::string row = kMainRail + Inactive(15) + "</tr>";
  EXPECT_EQ(page, Page("<tr><th>0</th>" + row + "<tr><th>25</th>" + row));
}

TEST_F(TrackChartTest, SwitchPairsMoveTheHighlight) {
  // The highlight carries over from row to row until a pair moves it. At 400 it passes from rail 0
  // to rail 3, at 500 both have it, and at 600 the pair 3;0 takes it from rail 3 again. Rail 3
  // then ends at 700 and starts anew at 725 without it, so starting a rail does not light it.
  std::string page = Chart({
      {kPosition, "400"},
      {kTrackRailStart, "3;4"},
      MetaRecord(kPathRecord, "0;3"),  // rail 0 leads on to rail 3 only: rail 0 loses its highlight
      {kPosition, "500"},
      {kTrackRail, "3;4"},
      MetaRecord(kPathRecord, "0;0"),  // rail 0 goes on and branches to rail 3: both lit
      MetaRecord(kPathRecord, "0;3"),
      {kPosition, "600"},
      MetaRecord(kPathRecord, "3;0"),  // rail 3 rejoins rail 0
      {kPosition, "700"},
      {kTrackRailEnd, "3"},
      {kPosition, "725"},
      {kTrackRailStart, "3;-4"},
      {kPosition, "750"},
  });
  const std::string unlitMain = "<td></td><td>Tr #0, ty:0, x:0.0, y:0.0</td><td></td>";
  const std::string litSide = "<td></td><td class=\"path\">Tr #3, ty:0, x:4.0, y:0.0</td><td></td>";
  const std::string unlitSide = "<td></td><td>Tr #3, ty:0, x:4.0, y:0.0</td><td></td>";
  // The cells stand in rail order, so rail 3 comes after two empty rails and before twelve: 1 + 2
  // + 1 + 12 = 16. Once it has ended, 15 empty rails follow rail 0.
  EXPECT_EQ(page,
            Page("<tr><th>400</th>" + unlitMain + Inactive(2) + litSide + Inactive(12) + "</tr>" +
                 "<tr><th>500</th>" + kMainRail + Inactive(2) + litSide + Inactive(12) + "</tr>" +
                 "<tr><th>600</th>" + kMainRail + Inactive(2) + unlitSide + Inactive(12) + "</tr>" +
                 "<tr><th>700</th>" + kMainRail + Inactive(15) + "</tr>" + "<tr><th>725</th>" +
                 kMainRail + Inactive(2) + "<td></td><td>Tr #3, ty:0, x:-4.0, y:0.0</td><td></td>" +
                 Inactive(12) + "</tr>"));
}

TEST_F(TrackChartTest, LaterStationNamedInNextRowEscaped) {
  // Two stations are named before the first row, and the later one replaces First. Its name is cut
  // at the first semicolon and goes into the row of 125 alone; the row of 150 has none. The
  // apostrophe stays as it is while &, <, > and the double quote are escaped.
  std::string page = Chart({
      {kPosition, "110"},
      {kTrackSta, "First;10.3000;10.3030"},
      {kTrackStation, "Sant'Anna & <Nord> \"2\";P;T"},
      {kPosition, "120"},  // off the grid: no row, the name waits
      {kPosition, "125"},
      {kTrackPole, "0"},
      {kPosition, "150"},
      {kTrackPole, "0"},
      {kPosition, "175"},
  });
  std::string rest = kMainRail + Inactive(15) + "</tr>";
  EXPECT_EQ(page, Page("<tr><th>125<br>Sant'Anna &amp; &lt;Nord&gt; &quot;2&quot;</th>" + rest +
                       "<tr><th>150</th>" + rest));
}

struct SideCase {
  const char* direction;
  const char* first;
  const char* third;
};

TEST_F(TrackChartTest, WallsAndDikesByDirection) {
  // Direction -1 fills the cell before the rail, 1 the cell after it, and 0 both. The two cells
  // mirror each other: wall then dike before the rail, dike then wall after it.
  const SideCase cases[] = {
      {"0", "> W 4<br>> D 7<br>", "< D 7<br>< W 4<br>"},
      {"-1", "> W 4<br>> D 7<br>", ""},
      {"1", "", "< D 7<br>< W 4<br>"},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.direction);
    std::string direction = c.direction;
    std::string wall = "0;" + direction + ";4";
    std::string dike = "0;" + direction + ";7";
    // Both ends stand under 25 and so share one row, in which the cells beside the rail are empty
    // again whichever side they were on.
    std::string page = Chart({{kPosition, "0"},
                              {kTrackWall, wall.c_str()},
                              {kTrackDike, dike.c_str()},
                              {kPosition, "25"},
                              {kTrackWallEnd, "0"},
                              {kTrackDikeEnd, "0"},
                              {kPosition, "50"}});
    EXPECT_EQ(page, Page(std::string("<tr><th>0</th><td>") + c.first +
                         "</td><td class=\"path\">Tr #0, ty:0, x:0.0, y:0.0</td><td>" + c.third +
                         "</td>" + Inactive(15) + "</tr><tr><th>25</th>" + kMainRail +
                         Inactive(15) + "</tr>"));
  }
}

TEST_F(TrackChartTest, MissingIntermediateFileWritesNothingAndIsReported) {
  // No kvx.tmp is written here. The page already in the folder has to be gone after the failed
  // run, so that it cannot be taken for the chart of the current route.
  work.Write(kChartFile, "an earlier route's chart");
  EXPECT_FALSE(Intermediate2Tech(nullptr));
  EXPECT_FALSE(work.Exists(kChartFile));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].text, "Could not read the file:\n\n" + JoinPath(work.path(), "kvx.tmp"));
}

TEST_F(TrackChartTest, FailedWriteIsReported) {
  WriteIntermediate({{kPosition, "0"}});
  // Writing a file below chart.html turns that name into a folder, which makes the write fail
  // without any change of permissions. The input itself is readable, so the single entry expected
  // is the one about writing.
  work.Write(std::string(kChartFile) + "/inside", "a folder where the page should go");
  EXPECT_FALSE(Intermediate2Tech(nullptr));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text,
            "Could not write the file:\n\n" + JoinPath(work.path(), kChartFile));
}

// Keeps the values in the order they arrive, so that a repeated or falling one shows up.
class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

TEST_F(TrackChartTest, ProgressOnlyWhenItChanges) {
  std::vector<Line> lines;
  // Far more lines than there are whole steps from 0 to 100, so a report for each line would have
  // to repeat values. The strict comparison below rejects both a repeat and a step back.
  for (int i = 0; i < 400; ++i) lines.push_back({kPosition, "25"});
  WriteIntermediate(lines);
  RecordingSink sink;
  EXPECT_TRUE(Intermediate2Tech(&sink));
  ASSERT_FALSE(sink.positions.empty());
  EXPECT_EQ(sink.positions.back(), 100);
  for (size_t i = 1; i < sink.positions.size(); ++i) {
    EXPECT_LT(sink.positions[i - 1], sink.positions[i]);
  }
}

}  // namespace
}  // namespace korvex
