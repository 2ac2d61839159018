#include "transform/cleaning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "platform/user_interface.h"
#include "support/temp_folder.h"
#include "transform/test_lines.h"

namespace korvex {
namespace {

using Lines = std::vector<std::string>;

class CleaningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    sigsys = {};
    SetUserInterface(&ui);
  }
  void TearDown() override { SetUserInterface(nullptr); }

  Lines Clean(const Lines& raw, ProgressSink* progress = nullptr) {
    std::unique_ptr<BufferedFile> fs = testing::RawForm(raw);
    CleanIntFile(fs, progress);
    return testing::DecodeLines(fs->text());
  }

  testing::TempWorkFolder folder;
  RecordingUserInterface ui;
};

struct CleaningCase {
  const char* name;
  Lines raw;
  Lines clean;
};

// Signals: "69:aspects;name;x;y"; a signal at x 0 and y -1 is not counted.
// Stations: "75:name;arrival;departure".
const CleaningCase kCleaningCases[] = {
    {"NamespacePrefixMovesOnlyTheNextLine",
     {"4:", "40:a", "12:", "60:1;0;0", "40:b"},
     {"4:", "40:a", "6:", "60:1;0;0", "4:", "40:b"}},
    {"RepeatedPositionsAreDropped",
     {"6:", "0:0", "0:0", "40:a", "0:100", "0:100", "40:b"},
     {"6:", "0:0", "40:a", "0:100", "40:b"}},
    {"CommentsAndDeveloperIdsAreDropped",
     {"6:", "0:0", "14:note", "20:58302697", "40:a"},
     {"6:", "0:0", "40:a"}},
    {"CountedSignalsCarryTheDistanceToTheNext",
     {"6:", "0:100", "69:3;0;-3;0", "0:250", "70:2;0;3;0", "0:400", "69:3;0;0;-1", "0:600",
      "69:3;0;-3;0"},
     {"6:", "0:100", "-2:0;150", "69:3;0;-3;0", "0:250", "-2:0;350", "70:2;0;3;0", "0:400",
      "69:3;0;0;-1", "0:600", "-2:0;0", "69:3;0;-3;0"}},
    {"StationLegBeforeThePositionOfItsStart",
     {"6:", "0:1000", "75:A;10.0000;10.0100", "0:3000", "75:B;10.0530;10.0600"},
     {"-2:3;36060;3000;270", "6:", "0:1000", "75:A;10.0000;10.0100", "0:3000",
      "75:B;10.0530;10.0600"}},
    {"PassingStationTakesItsDepartureAsArrival",
     {"6:", "0:1000", "75:A;10.0000;10.0100", "0:1500", "75:X;P;", "0:2000", "75:B;P;10.0300"},
     {"-2:3;36060;2000;120", "6:", "0:1000", "75:A;10.0000;10.0100", "0:1500", "75:X;P;", "0:2000",
      "75:B;P;10.0300"}},
    {"LegPastMidnightKeepsItsRunningTime",
     {"6:", "0:1000", "75:A;23.5000;23.5900", "0:5000", "75:B;0.0400;0.0500"},
     {"-2:3;86340;5000;300", "6:", "0:1000", "75:A;23.5000;23.5900", "0:5000",
      "75:B;0.0400;0.0500"}},
    {"NoRailCommandsNoPathRecords", {"6:", "0:0", "0:100", "40:a"}, {"6:", "0:0", "0:100", "40:a"}},
    {"RailCommandsAfterTheLastPositionAreNotEvaluated",
     {"6:", "0:0", "59:1;0;0", "0:100", "60:1;0;0"},
     {"-2:1;0;0", "6:", "0:0", "59:1;0;0", "0:100", "60:1;0;0"}},
    // Records of the start, where no position line stands, are left out.
    {"SwitchPointBeforeTheFirstPositionDoesNotHoldBackTheOthers",
     {"6:", "59:1;0;0", "0:100", "60:1;0;0", "0:200"},
     {"6:", "59:1;0;0", "-2:1;0;0", "-2:1;1;0", "0:100", "60:1;0;0", "0:200"}},
    {"StationBeforeTheFirstPositionDoesNotHoldBackTheOthers",
     {"6:", "75:A;10.0000;10.0100", "0:100", "75:B;10.0500;10.0600", "0:200",
      "75:C;10.1000;10.1100"},
     {"6:", "75:A;10.0000;10.0100", "-2:3;36360;200;240", "0:100", "75:B;10.0500;10.0600", "0:200",
      "75:C;10.1000;10.1100"}},
    // With a position line of 0 later on, the records of 0 are written before it.
    {"RecordsOfTheStartWaitForALaterPositionZero",
     {"6:", "59:1;0;0", "0:100", "0:0", "0:200"},
     {"6:", "59:1;0;0", "0:100", "-2:1;0;0", "0:0", "0:200"}},
    // Rail 3 leaves the main rail at 500 and joins it again at 900.
    {"PathExample",
     {"6:", "0:500", "59:3;0;0", "0:600", "60:3;1;0", "0:700", "60:3;2;0", "0:800", "60:3;1;0",
      "0:900", "61:3;0;0", "0:1000"},
     {"-2:1;0;0", "-2:1;0;3", "6:",       "0:500", "59:3;0;0", "-2:1;0;0", "-2:1;3;3", "0:600",
      "60:3;1;0", "-2:1;0;0", "-2:1;3;3", "0:700", "60:3;2;0", "-2:1;0;0", "-2:1;3;3", "0:800",
      "60:3;1;0", "-2:1;0;0", "-2:1;3;0", "0:900", "61:3;0;0", "0:1000"}},
    {"ChainThatNeverReturnsLeavesOnlyTheMainRail",
     {"6:", "0:500", "59:3;0;0", "0:600", "60:3;1;0", "0:700", "60:3;2;0", "0:800"},
     {"-2:1;0;0", "6:", "0:500", "59:3;0;0", "-2:1;0;0", "0:600", "60:3;1;0", "-2:1;0;0", "0:700",
      "60:3;2;0", "0:800"}},
    // Before one position: the path records by rail, then the station leg, then the section.
    {"MetaRecordsThenSectionThenPosition",
     {"6:", "0:0", "59:1;0;0", "75:A;10.0000;10.0100", "4:", "0:100", "61:1;0;0",
      "75:B;10.0500;10.0600", "0:200"},
     {"-2:1;0;0", "-2:1;0;1", "-2:3;36060;100;240", "6:", "0:0", "59:1;0;0", "75:A;10.0000;10.0100",
      "-2:1;0;0", "-2:1;1;0", "4:", "0:100", "61:1;0;0", "75:B;10.0500;10.0600", "0:200"}},
};

class CleaningCaseTest : public CleaningTest, public ::testing::WithParamInterface<CleaningCase> {};

TEST_P(CleaningCaseTest, WritesTheCleanForm) {
  EXPECT_EQ(Clean(GetParam().raw), GetParam().clean);
  EXPECT_TRUE(ui.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Routes, CleaningCaseTest, ::testing::ValuesIn(kCleaningCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleaningTest, WrongDistanceOrderOnlyWhenErrorsAreShown) {
  const Lines raw = {"6:", "0:100", "0:50", "40:a"};
  const Lines clean = {"6:", "0:100", "0:50", "40:a"};
  EXPECT_EQ(Clean(raw), clean);
  EXPECT_TRUE(ui.entries.empty());

  global.showerrors = 1;
  EXPECT_EQ(Clean(raw), clean);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Wrong distance order\n\n100 -> 50");
}

TEST_F(CleaningTest, PositionZeroAtTheStartIsWrittenWithoutError) {
  global.showerrors = 1;
  EXPECT_EQ(Clean({"0:0", "40:a"}), (Lines{"0:0", "40:a"}));
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(CleaningTest, EmptyRawFormGivesEmptyCleanForm) {
  EXPECT_TRUE(Clean({}).empty());
}

std::vector<std::string> LogLines(const testing::TempWorkFolder& folder) {
  std::vector<std::string> lines;
  const std::string text = folder.Read("log.txt");
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

Lines TraceLines(const char* found_lists) {
  Lines lines = {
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

TEST_F(CleaningTest, TracesItsStepsAndSkipsFoundListsThatWereNeverMade) {
  Clean({"6:", "0:0", "0:100"});
  EXPECT_EQ(LogLines(folder), TraceLines("skip"));
}

TEST_F(CleaningTest, TracesTheReleaseOfFoundLists) {
  Clean({"6:", "0:0", "59:1;0;0", "0:100"});
  EXPECT_EQ(LogLines(folder), TraceLines("del"));
}

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { values.push_back(position); }
  std::vector<int> values;
};

TEST_F(CleaningTest, ProgressRunsToAHundredInEachPassAndOnlyOnChange) {
  RecordingSink sink;
  Lines raw = {"6:"};
  for (int k = 0; k < 500; ++k) raw.push_back(Format("0:%d", k * 25));
  Clean(raw, &sink);
  ASSERT_FALSE(sink.values.empty());
  EXPECT_EQ(std::count(sink.values.begin(), sink.values.end(), 100), 2);
  EXPECT_EQ(sink.values.back(), 100);
  EXPECT_TRUE(std::adjacent_find(sink.values.begin(), sink.values.end()) == sink.values.end());
  const auto second = std::find(sink.values.begin(), sink.values.end(), 100) + 1;
  EXPECT_TRUE(std::is_sorted(sink.values.begin(), second));
  EXPECT_TRUE(std::is_sorted(second, sink.values.end()));
  EXPECT_LT(*second, 10);
}

// Rail 1 leaves the main rail at 0, runs 3 beside it for 50,000 positions and comes back.
TEST_F(CleaningTest, LongSideRailIsCleaned) {
  constexpr int kBeside = 50000;
  Lines raw = {"6:", "0:0", "59:1;0;0"};
  for (int k = 1; k <= kBeside; ++k) {
    raw.push_back(Format("0:%d", k * 25));
    raw.push_back("60:1;3;0");
  }
  const int back = (kBeside + 1) * 25;
  raw.insert(raw.end(), {Format("0:%d", back), "60:1;0;0", Format("0:%d", back + 25), "61:1;0;0",
                         Format("0:%d", back + 50)});
  const Lines clean = Clean(raw);
  const long paths = std::count_if(clean.begin(), clean.end(), [](const std::string& line) {
    return line.rfind("-2:1;", 0) == 0;
  });
  // At 0: 0>0, 0>1; beside: 0>0, 1>1 each; where it comes back all four; at its end 0>0, 1>0.
  EXPECT_EQ(paths, 2 + 2 * kBeside + 4 + 2);
  const Lines tail(clean.end() - 6, clean.end());
  EXPECT_EQ(tail, (Lines{"60:1;0;0", "-2:1;0;0", "-2:1;1;0", Format("0:%d", back + 25), "61:1;0;0",
                         Format("0:%d", back + 50)}));
}

}  // namespace
}  // namespace korvex
