/*
 * Runs CleanIntFile on small routes given as lists of lines and compares the decoded result with
 * the expected list, order included. Every test goes through Clean, which encodes the lines, lets
 * CleanIntFile exchange the buffer and decodes what fs holds afterwards. The table pairs a raw
 * form with its clean form and feeds one parameterized test. The separate tests cover what such a
 * pair can't show: error messages, the trace in log.txt, the progress values and a side rail of
 * 50,000 positions. Messages and log lines are side effects of Clean, so they are read after it
 * has run.
 */
#include "transform/cleaning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "support/intermediate_lines.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

using ids::kPathRecord;
using ids::kPosition;
using ids::kRouteComment;
using ids::kRouteDeveloperId;
using ids::kRouteSection;
using ids::kSignalDistanceRecord;
using ids::kStationLegRecord;
using ids::kStructureRail;
using ids::kTextureSection;
using ids::kTrackCurve;
using ids::kTrackPrefix;
using ids::kTrackRail;
using ids::kTrackRailEnd;
using ids::kTrackRailStart;
using ids::kTrackSection;
using ids::kTrackSig;
using ids::kTrackSignal;
using ids::kTrackSta;
using ids::kTrackStation;

using testing::Carried;
using testing::Line;
using testing::MetaRecord;
using Lines = std::vector<Line>;

// Adds the round trip through CleanIntFile to the shared fixture. The tests below read ui and work
// and change global.showerrors, so none of them may rely on what another one left there.
class CleaningTest : public testing::FreshStateTest {
 protected:
  // Takes and returns decoded lines, so the expected lists don't depend on how a line is encoded.
  // Most tests leave progress null, which CleanIntFile accepts; only the progress test hands in a
  // sink.
  Lines Clean(const Lines& raw, ProgressSink* progress = nullptr) {
    std::unique_ptr<BufferedFile> fs = testing::RawForm(raw);
    // CleanIntFile takes fs by reference and puts the clean form in its place, so the text has to
    // be fetched through fs after this call and not from a buffer pointer taken before it.
    CleanIntFile(fs, progress);
    return testing::DecodeLines(fs->text());
  }
};

// One row of the table. The rows are aggregates, so the order of the fields here is the order in
// which each row gives its values.
struct CleaningCase {
  // Becomes part of the test's name, so it must be unique in the table and consist of letters and
  // digits only, as GoogleTest requires.
  const char* name;
  Lines raw;
  // The numbers of the meta records are worked out by hand from raw. A time such as 10.0530 is
  // 10:05:30, or 36330 seconds; less the departure 10.0100 (36060) this gives the leg of 270. Past
  // midnight a day is added: 0.0400 is 240, and 240 + 86400 - 86340 = 300. In the signal case the
  // signal at 400 has x 0 and y -1 and isn't counted, so the one at 250 gets 600 - 250 = 350.
  Lines clean;
};

// Signals: {kTrackSignal, "aspects;name;x;y"}; a signal at x 0 and y -1 is not counted.
// Stations: {kTrackSta, "name;arrival;departure"}.
// clang-format off
const CleaningCase kCleaningCases[] = {
    {"NamespacePrefixMovesOnlyTheNextLine",
     {{kTextureSection}, {kStructureRail, "a"}, {kTrackPrefix}, {kTrackRail, "1;0;0"},
      {kStructureRail, "b"}},
     {{kTextureSection}, {kStructureRail, "a"}, {kTrackSection}, {kTrackRail, "1;0;0"},
      {kTextureSection}, {kStructureRail, "b"}}},
    {"RepeatedPositionsAreDropped",
     {{kTrackSection}, {kPosition, "0"}, {kPosition, "0"}, {kStructureRail, "a"},
      {kPosition, "100"}, {kPosition, "100"}, {kStructureRail, "b"}},
     {{kTrackSection}, {kPosition, "0"}, {kStructureRail, "a"}, {kPosition, "100"},
      {kStructureRail, "b"}}},
    {"DeveloperIdsAreDroppedAndCommentsKept",
     {{kTrackSection}, {kPosition, "0"}, {kRouteComment, "note"}, {kRouteDeveloperId, "58302697"},
      {kStructureRail, "a"}},
     {{kTrackSection}, {kPosition, "0"}, {kRouteComment, "note"}, {kStructureRail, "a"}}},
    {"CarriedStatementsStandInTheirNamespace",
     {{kTrackSection}, {kPosition, "0"}, Carried("track", "0", ".Buffer"),
      Carried("route", "0", ".Elevation 234"), Carried("", "0", "Options.ObjectVisibility 1"),
      {kTrackCurve, "500"}},
     {{kTrackSection}, {kPosition, "0"}, Carried("track", "0", ".Buffer"), {kRouteSection},
      Carried("route", "0", ".Elevation 234"), Carried("", "0", "Options.ObjectVisibility 1"),
      {kTrackSection}, {kTrackCurve, "500"}}},
    {"AWithHeaderOpensANamespaceTheTableDoesNotKnow",
     {{kTrackSection}, {kPosition, "0"}, Carried("", "0", "With Options"),
      Carried("options", "0", ".UnitOfLength 1"), {kTrackPrefix}, {kTrackCurve, "500"},
      Carried("options", "0", ".BlockLength 25"), {kPosition, "100"}},
     {{kTrackSection}, {kPosition, "0"}, Carried("", "0", "With Options"),
      Carried("options", "0", ".UnitOfLength 1"), {kTrackSection}, {kTrackCurve, "500"},
      Carried("", "0", "With options"), Carried("options", "0", ".BlockLength 25"),
      {kPosition, "100"}}},
    {"CountedSignalsCarryTheDistanceToTheNext",
     {{kTrackSection}, {kPosition, "100"}, {kTrackSignal, "3;0;-3;0"}, {kPosition, "250"},
      {kTrackSig, "2;0;3;0"}, {kPosition, "400"}, {kTrackSignal, "3;0;0;-1"}, {kPosition, "600"},
      {kTrackSignal, "3;0;-3;0"}},
     {{kTrackSection}, {kPosition, "100"}, MetaRecord(kSignalDistanceRecord, "150"),
      {kTrackSignal, "3;0;-3;0"}, {kPosition, "250"}, MetaRecord(kSignalDistanceRecord, "350"),
      {kTrackSig, "2;0;3;0"}, {kPosition, "400"}, {kTrackSignal, "3;0;0;-1"}, {kPosition, "600"},
      MetaRecord(kSignalDistanceRecord, "0"), {kTrackSignal, "3;0;-3;0"}}},
    {"StationLegBeforeThePositionOfItsStart",
     {{kTrackSection}, {kPosition, "1000"}, {kTrackSta, "A;10.0000;10.0100"}, {kPosition, "3000"},
      {kTrackSta, "B;10.0530;10.0600"}},
     {MetaRecord(kStationLegRecord, "36060;3000;270"), {kTrackSection}, {kPosition, "1000"},
      {kTrackSta, "A;10.0000;10.0100"}, {kPosition, "3000"}, {kTrackSta, "B;10.0530;10.0600"}}},
    {"PassingStationTakesItsDepartureAsArrival",
     {{kTrackSection}, {kPosition, "1000"}, {kTrackSta, "A;10.0000;10.0100"}, {kPosition, "1500"},
      {kTrackSta, "X;P;"}, {kPosition, "2000"}, {kTrackSta, "B;P;10.0300"}},
     {MetaRecord(kStationLegRecord, "36060;2000;120"), {kTrackSection}, {kPosition, "1000"},
      {kTrackSta, "A;10.0000;10.0100"}, {kPosition, "1500"}, {kTrackSta, "X;P;"},
      {kPosition, "2000"}, {kTrackSta, "B;P;10.0300"}}},
    // Of two stations at one position the last has the leg; the stations after them keep theirs.
    {"TwoStationsAtOnePositionKeepTheLaterLegs",
     {{kTrackSection}, {kPosition, "1000"}, {kTrackSta, "A;10.0000;10.0100"},
      {kTrackStation, "A2;10.0100;10.0200"}, {kPosition, "2000"},
      {kTrackSta, "B;10.0400;10.0500"}, {kPosition, "3000"}, {kTrackSta, "C;10.0700;10.0800"}},
     {MetaRecord(kStationLegRecord, "36120;2000;120"), {kTrackSection}, {kPosition, "1000"},
      {kTrackSta, "A;10.0000;10.0100"}, {kTrackStation, "A2;10.0100;10.0200"},
      MetaRecord(kStationLegRecord, "36300;3000;120"), {kPosition, "2000"},
      {kTrackSta, "B;10.0400;10.0500"}, {kPosition, "3000"}, {kTrackSta, "C;10.0700;10.0800"}}},
    {"LegPastMidnightKeepsItsRunningTime",
     {{kTrackSection}, {kPosition, "1000"}, {kTrackSta, "A;23.5000;23.5900"}, {kPosition, "5000"},
      {kTrackSta, "B;0.0400;0.0500"}},
     {MetaRecord(kStationLegRecord, "86340;5000;300"), {kTrackSection}, {kPosition, "1000"},
      {kTrackSta, "A;23.5000;23.5900"}, {kPosition, "5000"}, {kTrackSta, "B;0.0400;0.0500"}}},
    {"NoRailCommandsNoPathRecords",
     {{kTrackSection}, {kPosition, "0"}, {kPosition, "100"}, {kStructureRail, "a"}},
     {{kTrackSection}, {kPosition, "0"}, {kPosition, "100"}, {kStructureRail, "a"}}},
    {"RailCommandsAfterTheLastPositionAreNotEvaluated",
     {{kTrackSection}, {kPosition, "0"}, {kTrackRailStart, "1;0;0"}, {kPosition, "100"},
      {kTrackRail, "1;0;0"}},
     {MetaRecord(kPathRecord, "0;0"), {kTrackSection}, {kPosition, "0"},
      {kTrackRailStart, "1;0;0"}, {kPosition, "100"}, {kTrackRail, "1;0;0"}}},
    // Records of the start, where no position line stands, are left out.
    {"SwitchPointBeforeTheFirstPositionDoesNotHoldBackTheOthers",
     {{kTrackSection}, {kTrackRailStart, "1;0;0"}, {kPosition, "100"}, {kTrackRail, "1;0;0"},
      {kPosition, "200"}},
     {{kTrackSection}, {kTrackRailStart, "1;0;0"}, MetaRecord(kPathRecord, "0;0"),
      MetaRecord(kPathRecord, "1;0"), {kPosition, "100"}, {kTrackRail, "1;0;0"},
      {kPosition, "200"}}},
    {"StationBeforeTheFirstPositionDoesNotHoldBackTheOthers",
     {{kTrackSection}, {kTrackSta, "A;10.0000;10.0100"}, {kPosition, "100"},
      {kTrackSta, "B;10.0500;10.0600"}, {kPosition, "200"}, {kTrackSta, "C;10.1000;10.1100"}},
     {{kTrackSection}, {kTrackSta, "A;10.0000;10.0100"},
      MetaRecord(kStationLegRecord, "36360;200;240"), {kPosition, "100"},
      {kTrackSta, "B;10.0500;10.0600"}, {kPosition, "200"}, {kTrackSta, "C;10.1000;10.1100"}}},
    // With a position line of 0 later on, the records of 0 are written before it.
    {"RecordsOfTheStartWaitForALaterPositionZero",
     {{kTrackSection}, {kTrackRailStart, "1;0;0"}, {kPosition, "100"}, {kPosition, "0"},
      {kPosition, "200"}},
     {{kTrackSection}, {kTrackRailStart, "1;0;0"}, {kPosition, "100"},
      MetaRecord(kPathRecord, "0;0"), {kPosition, "0"}, {kPosition, "200"}}},
    // Rail 3 leaves the main rail at 500 and joins it again at 900.
    {"PathExample",
     {{kTrackSection}, {kPosition, "500"}, {kTrackRailStart, "3;0;0"}, {kPosition, "600"},
      {kTrackRail, "3;1;0"}, {kPosition, "700"}, {kTrackRail, "3;2;0"}, {kPosition, "800"},
      {kTrackRail, "3;1;0"}, {kPosition, "900"}, {kTrackRailEnd, "3;0;0"}, {kPosition, "1000"}},
     {MetaRecord(kPathRecord, "0;0"), MetaRecord(kPathRecord, "0;3"), {kTrackSection},
      {kPosition, "500"}, {kTrackRailStart, "3;0;0"}, MetaRecord(kPathRecord, "0;0"),
      MetaRecord(kPathRecord, "3;3"), {kPosition, "600"}, {kTrackRail, "3;1;0"},
      MetaRecord(kPathRecord, "0;0"), MetaRecord(kPathRecord, "3;3"), {kPosition, "700"},
      {kTrackRail, "3;2;0"}, MetaRecord(kPathRecord, "0;0"), MetaRecord(kPathRecord, "3;3"),
      {kPosition, "800"}, {kTrackRail, "3;1;0"}, MetaRecord(kPathRecord, "0;0"),
      MetaRecord(kPathRecord, "3;0"), {kPosition, "900"}, {kTrackRailEnd, "3;0;0"},
      {kPosition, "1000"}}},
    {"ChainThatNeverReturnsLeavesOnlyTheMainRail",
     {{kTrackSection}, {kPosition, "500"}, {kTrackRailStart, "3;0;0"}, {kPosition, "600"},
      {kTrackRail, "3;1;0"}, {kPosition, "700"}, {kTrackRail, "3;2;0"}, {kPosition, "800"}},
     {MetaRecord(kPathRecord, "0;0"), {kTrackSection}, {kPosition, "500"},
      {kTrackRailStart, "3;0;0"}, MetaRecord(kPathRecord, "0;0"), {kPosition, "600"},
      {kTrackRail, "3;1;0"}, MetaRecord(kPathRecord, "0;0"), {kPosition, "700"},
      {kTrackRail, "3;2;0"}, {kPosition, "800"}}},
    // Before one position: the path records by rail, then the station leg, then the section.
    {"MetaRecordsThenSectionThenPosition",
     {{kTrackSection}, {kPosition, "0"}, {kTrackRailStart, "1;0;0"},
      {kTrackSta, "A;10.0000;10.0100"}, {kTextureSection}, {kPosition, "100"},
      {kTrackRailEnd, "1;0;0"}, {kTrackSta, "B;10.0500;10.0600"}, {kPosition, "200"}},
     {MetaRecord(kPathRecord, "0;0"), MetaRecord(kPathRecord, "0;1"),
      MetaRecord(kStationLegRecord, "36060;100;240"), {kTrackSection}, {kPosition, "0"},
      {kTrackRailStart, "1;0;0"}, {kTrackSta, "A;10.0000;10.0100"}, MetaRecord(kPathRecord, "0;0"),
      MetaRecord(kPathRecord, "1;0"), {kTextureSection}, {kPosition, "100"},
      {kTrackRailEnd, "1;0;0"}, {kTrackSta, "B;10.0500;10.0600"}, {kPosition, "200"}}},
};
// clang-format on

class CleaningCaseTest : public CleaningTest, public ::testing::WithParamInterface<CleaningCase> {};

// Runs once for each row of the table, with a fixture of its own each time.
TEST_P(CleaningCaseTest, WritesTheCleanForm) {
  // Whole lists are compared, so a section line too many, a missing record or a record on the
  // wrong side of its section line fails the row just as a wrong number does.
  EXPECT_EQ(Clean(GetParam().raw), GetParam().clean);
  // No row may raise a message, not even the one whose positions go back from 100 to 0, as
  // showerrors isn't switched on here.
  EXPECT_TRUE(ui.entries.empty());
}

// The lambda turns each row's name into the test's suffix, so a failure shows the name of the row
// instead of its index.
INSTANTIATE_TEST_SUITE_P(Routes, CleaningCaseTest, ::testing::ValuesIn(kCleaningCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Positions that go back are reported but not repaired: both runs must give the same lines, with
// 100 and 50 left in their order. Only the message depends on showerrors.
TEST_F(CleaningTest, WrongDistanceOrderOnlyWhenErrorsAreShown) {
  const Lines raw = {{kTrackSection}, {kPosition, "100"}, {kPosition, "50"}, {kStructureRail, "a"}};
  const Lines clean = {
      {kTrackSection}, {kPosition, "100"}, {kPosition, "50"}, {kStructureRail, "a"}};
  EXPECT_EQ(Clean(raw), clean);
  EXPECT_TRUE(ui.entries.empty());

  // Set only after the first run has been checked, so the single entry found below must come from
  // the second run.
  global.showerrors = 1;
  EXPECT_EQ(Clean(raw), clean);
  // One message for one wrong step, although the lines are read in two passes. The assertion ends
  // the test on another count, so entries[0] isn't read from an empty list.
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  // The text names the position before the step first and the one after it second.
  EXPECT_EQ(ui.entries[0].text, "Wrong distance order\n\n100 -> 50");
}

// A 0 on the first line must not be mistaken for a repeat of a starting value of 0, which would
// drop it, nor for a step backwards, which would raise a message now that showerrors is on. The
// input has no section line, and none may be added.
TEST_F(CleaningTest, PositionZeroAtTheStartIsWrittenWithoutError) {
  global.showerrors = 1;
  EXPECT_EQ(Clean({{kPosition, "0"}, {kStructureRail, "a"}}),
            (Lines{{kPosition, "0"}, {kStructureRail, "a"}}));
  EXPECT_TRUE(ui.entries.empty());
}

// With no lines there is nothing to describe or to place in a namespace, so neither a meta record
// nor a section line may appear.
TEST_F(CleaningTest, EmptyRawFormGivesEmptyCleanForm) {
  EXPECT_TRUE(Clean({}).empty());
}

// Splits the log at each line feed. Text after the last line feed is left out, so a line counts
// only once it is finished: "a\nb\n" gives a and b, "a\nb" gives only a.
std::vector<std::string> LogLines(const testing::TempWorkFolder& work) {
  std::vector<std::string> lines;
  const std::string text = work.Read("log.txt");
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The whole trace of one run, in order: 15 fixed lines, three for the found lists and six more at
// the end. found_lists is the word before the names of those three, "del" when the lists were made
// and "skip" when they weren't. Changing the order or wording of a trace line in CleanIntFile
// means changing it here too.
std::vector<std::string> TraceLines(const char* found_lists) {
  std::vector<std::string> lines = {
      "CleanIntFile started", "entering loop",  "searching paths", "search complete", "ending loop",
      "del sigstack",         "del p_startpos", "del p_starttrk",  "del p_alongtrk",  "del s_pos",
      "del s_arrive",         "del s_depart",   "del t_pos",       "del t_index",     "del t_cmd"};
  for (const char* list : {"fp_startpos", "fp_starttrk", "fp_alongtrk"}) {
    lines.push_back(Format("%s %s", found_lists, list));
  }
  for (const char* line :
       {"del line", "del params", "del track", "del prevtturn", "del fs", "exiting CleanIntFile"}) {
    lines.push_back(line);
  }
  return lines;
}

// Without a rail command there are no switch points and so no found paths. The complete log is
// compared, so Clean is called just once.
TEST_F(CleaningTest, TracesItsStepsAndSkipsFoundListsThatWereNeverMade) {
  Clean({{kTrackSection}, {kPosition, "0"}, {kPosition, "100"}});
  EXPECT_EQ(LogLines(work), TraceLines("skip"));
}

TEST_F(CleaningTest, TracesTheReleaseOfFoundLists) {
  // The rail start needs the position line after it: rail commands behind the last position aren't
  // evaluated, and the trace would then not show the release of the lists.
  Clean({{kTrackSection}, {kPosition, "0"}, {kTrackRailStart, "1;0;0"}, {kPosition, "100"}});
  EXPECT_EQ(LogLines(work), TraceLines("del"));
}

// Keeps the reported values in the order of the calls. Both passes write to the same list, so the
// test has to find the border between them itself.
class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { values.push_back(position); }
  std::vector<int> values;
};

TEST_F(CleaningTest, ProgressRunsToAHundredInEachPassAndOnlyOnChange) {
  RecordingSink sink;
  Lines raw = {{kTrackSection}};
  // The positions 0, 25 and so on up to 12475 are all different, so none is dropped as a repeat.
  // With 501 lines there are more lines than percent values, so reporting on every line would
  // repeat values.
  for (int k = 0; k < 500; ++k) raw.push_back(Line{kPosition, FormatInt(k * 25)});
  Clean(raw, &sink);
  ASSERT_FALSE(sink.values.empty());
  // One 100 for each pass; a pass that stopped short or reported its end twice would change the
  // count.
  EXPECT_EQ(std::count(sink.values.begin(), sink.values.end(), 100), 2);
  EXPECT_EQ(sink.values.back(), 100);
  // adjacent_find returns the end when no two neighbours are equal, which shows that a value is
  // reported only when it differs from the last one.
  EXPECT_TRUE(std::adjacent_find(sink.values.begin(), sink.values.end()) == sink.values.end());
  // The first 100 closes the first pass, so the value after it is the first of the second pass.
  // Each part must rise by itself; the list as a whole falls once at this border.
  const auto second = std::find(sink.values.begin(), sink.values.end(), 100) + 1;
  EXPECT_TRUE(std::is_sorted(sink.values.begin(), second));
  EXPECT_TRUE(std::is_sorted(second, sink.values.end()));
  // Sorted values alone would also allow a second pass that starts near its end, so its first
  // value has to be low.
  EXPECT_LT(*second, 10);
}

// Rail 1 leaves the main rail at 0, runs 3 beside it for 50,000 positions and comes back.
TEST_F(CleaningTest, LongSideRailIsCleaned) {
  // The chain back to the main rail has a link at each of these positions, so a search that called
  // itself once per link would go about 50,000 calls deep.
  constexpr int kBeside = 50000;
  Lines raw = {{kTrackSection}, {kPosition, "0"}, {kTrackRailStart, "1;0;0"}};
  // Rail 1 stays at 3 from position 25 to 1250000, so it meets the main rail nowhere on the way
  // and the search must follow it to the end to get an answer.
  for (int k = 1; k <= kBeside; ++k) {
    raw.push_back(Line{kPosition, FormatInt(k * 25)});
    raw.push_back({kTrackRail, "1;3;0"});
  }
  // The first position after the stretch beside: 50001 * 25 = 1250025.
  const int back = (kBeside + 1) * 25;
  // The rail is back at 0 one step before it ends. The last position line, at 1250075, is there so
  // that the rail end before it is still evaluated.
  raw.insert(raw.end(), {Line{kPosition, FormatInt(back)},
                         {kTrackRail, "1;0;0"},
                         Line{kPosition, FormatInt(back + 25)},
                         {kTrackRailEnd, "1;0;0"},
                         Line{kPosition, FormatInt(back + 50)}});
  const Lines clean = Clean(raw);
  // The ";" belongs to the prefix, so a kind whose number merely begins with the same digits isn't
  // counted.
  const std::string path = FormatInt(kPathRecord) + ";";
  // rfind with start 0 can match only at the beginning of the fields, which makes it a test of the
  // prefix.
  const long paths = std::count_if(clean.begin(), clean.end(), [&path](const Line& line) {
    return line.id == ids::kMetaRecord && line.fields.rfind(path, 0) == 0;
  });
  // At 0: 0>0, 0>1; beside: 0>0, 1>1 each; where it comes back all four; at its end 0>0, 1>0.
  EXPECT_EQ(paths, 2 + 2 * kBeside + 4 + 2);
  // The count alone wouldn't show where the records stand. The last six lines do: the two pairs of
  // the rail's end come directly before its position, and no record comes before the final one.
  const Lines tail(clean.end() - 6, clean.end());
  EXPECT_EQ(tail, (Lines{{kTrackRail, "1;0;0"},
                         MetaRecord(kPathRecord, "0;0"),
                         MetaRecord(kPathRecord, "1;0"),
                         Line{kPosition, FormatInt(back + 25)},
                         {kTrackRailEnd, "1;0;0"},
                         Line{kPosition, FormatInt(back + 50)}}));
}

}  // namespace
}  // namespace korvex
