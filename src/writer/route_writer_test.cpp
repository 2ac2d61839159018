/*
 * Runs short routes in intermediate form through Intermediate2Route and compares the complete
 * output, so that a command too many, missing or out of place fails. The result depends on the
 * options in global and on the random generator, so a test that needs an option sets it before
 * converting. The last three tests call the conversion directly, to see its progress values, its
 * result and its messages to the user.
 */
#include "writer/route_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/paths.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kMetaRecord;
using ids::kPathRecord;
using ids::kPosition;
using ids::kRouteTimetable;
using ids::kSignalDistanceRecord;
using ids::kSignalLoad;
using ids::kStationLegRecord;
using ids::kStructureRail;
using ids::kStructureSection;
using ids::kTrackAccuracy;
using ids::kTrackAdhesion;
using ids::kTrackAnnounce;
using ids::kTrackCurve;
using ids::kTrackFog;
using ids::kTrackMarker;
using ids::kTrackPitch;
using ids::kTrackRailStart;
using ids::kTrackSection;
using ids::kTrackSignal;
using ids::kTrackStation;
using testing::Carried;

using RouteWriterTest = WriterTest;

TEST_F(RouteWriterTest, WritesAPlainRouteThroughTheTemplates) {
  std::string route = Convert({
      {kStructureSection},
      {kStructureRail, "0;rail.x"},
      {kTrackSection},
      {kPosition, "0"},
      {kTrackPitch, "5"},
      {kPosition, "1000"},
      {kTrackPitch, "-2"},
      {kTrackFog, "0;1000;128;128;128"},
      {kSignalLoad, "3;sig.bmp"},
      {kRouteTimetable, "Zug \xFF Bahn"},
  });
  // A line break is written before a line, not after it, hence the empty first entry. The signal's
  // 3 moves from the parameters into the brackets, and the byte FF, which is not valid UTF-8,
  // passes unchanged.
  EXPECT_EQ(route, Route({"", "with structure", ".rail(0) rail.x,", "with track", "0,.pitch 5,",
                          "1000,.pitch -2,.fog 0;1000;128;128;128,", "signal(3).load sig.bmp,",
                          ".timetable Zug \xFF Bahn,", kDeveloperLine}));
}

TEST_F(RouteWriterTest, CarriedStatementsGoOutAsTheRouteWroteThem) {
  std::string route = Convert({
      Carried("", "", "With Options"),
      Carried("options", "", ".ObjectVisibility 1"),
      {kTrackSection},
      {kPosition, "0"},
      Carried("track", "0", ".PointOfInterest 0;1, a"),
      {kTrackPitch, "5"},
      Carried("", "0", "Route.Elevation 234"),
  });
  // Only the track statement stays on its position's line, where the pitch can still follow it.
  // Its own comma and semicolon do not split it.
  EXPECT_EQ(route,
            Route({"", "With Options,", ".ObjectVisibility 1,", "with track",
                   "0,.PointOfInterest 0;1, a,.pitch 5,", "Route.Elevation 234,", kDeveloperLine}));
}

TEST_F(RouteWriterTest, MetaRecordsAloneGiveTheDeveloperLine) {
  const std::vector<Line> meta = {MetaRecord(kSignalDistanceRecord, "850"),
                                  MetaRecord(kPathRecord, "0;3"),
                                  MetaRecord(kStationLegRecord, "100;2000;60"),
                                  {kMetaRecord, "7"},
                                  {kMetaRecord}};
  // No position follows the path record, so rail 3 stays a mere candidate. Kind 7 and the record
  // without a kind change nothing.
  EXPECT_EQ(Convert(meta), Route({"", kDeveloperLine}));
  global.signalling = kSignallingLight;
  // The leg's start at 100 s, its 60 s and one more minute make 220 s, written 0.0340 for 3 min 40
  // s.
  EXPECT_EQ(Convert(meta), Route({"", kDeveloperLine, "with track", "2000,.pretrain 0.0340,"}));
}

TEST_F(RouteWriterTest, ClosingPretrainWithoutAnyLegIsAMinute) {
  global.signalling = kSignallingStrong;
  // With no leg, start time and duration are 0 and only the added minute is left. The entry stands
  // 2000 beyond the last position.
  EXPECT_EQ(
      Convert({{kTrackSection}, {kPosition, "500"}}),
      Route({"", "with track", "500,", kDeveloperLine, "with track", "2500,.pretrain 0.0100,"}));
}

TEST_F(RouteWriterTest, LongParametersAreDecodedWholeAndCutAt510) {
  const std::string field500(500, 'l');
  const std::string field600(600, 'm');
  const std::string text = field500 + ";" + field600 + ";end";
  // The limit holds for each parameter, not for the line: of 600 letters 510 stay, and the 90
  // dropped do not spill into the next parameter.
  EXPECT_EQ(
      Convert({{kTrackSection}, {kPosition, "0"}, {kTrackAnnounce, text}}),
      Route({"", "with track", "0,.announce " + field500 + ";" + std::string(510, 'm') + ";end,",
             kDeveloperLine}));
}

TEST_F(RouteWriterTest, ARouteLongerThanAPipelineBufferComesOutWhole) {
  const std::string announce(450, 'a');
  std::vector<std::string> texts;
  std::vector<Line> lines = {{kTrackSection}};
  std::vector<std::string> expected = {"", "with track"};
  for (int i = 0; i < 2600; ++i) texts.push_back(std::to_string(i * 25));
  for (const std::string& position : texts) {
    lines.push_back({kPosition, position});
    lines.push_back({kTrackAnnounce, announce});
    expected.push_back(position + ",.announce " + announce + ",");
  }
  expected.push_back(kDeveloperLine);
  std::string route = Convert(lines);
  // The 2600 positions give about 1.2 million bytes. If the buffer size outgrew that, this test
  // would no longer make the output grow past it.
  EXPECT_GT(route.size(), static_cast<size_t>(kPipelineBufferSize));
  EXPECT_EQ(route, Route(expected));
}

TEST_F(RouteWriterTest, TheSameSeedWritesTheSameRoute) {
  global.signalling = kSignallingStrong;
  global.adhesion = kAdhesionRandom;
  global.trackquality = 1;
  global.stationwait = 1;
  global.stationjam = 1;
  global.starteraspect = 1;
  global.tilting = 1;
  global.sigdistances = 1;
  global.altpathchance = 50;
  global.altpathtrains = kAltPathRelocate;
  // Both path records start from rail 0, which the path follows, so rails 0 and 1 are both
  // candidates when position 100 is read.
  const std::vector<Line> lines = {
      {kTrackSection},
      MetaRecord(kStationLegRecord, "36000;1000;90"),
      {kPosition, "0"},
      {kTrackAccuracy, "2"},
      {kTrackAdhesion, "100"},
      {kTrackStation, "A;9.59;10.00;0;1;0;ATS;;20;50"},
      MetaRecord(kPathRecord, "0;0"),
      MetaRecord(kPathRecord, "0;1"),
      {kPosition, "100"},
      {kTrackRailStart, "1;3;0;0"},
      {kTrackCurve, "600;80"},
      MetaRecord(kSignalDistanceRecord, "400"),
      {kTrackSignal, "3;S1"},
      {kTrackMarker, "m.png;100"},
      {kPosition, "1000"},
      {kTrackStation, "B;10.02;10.03;0;1;0;ATS;;20;50"},
  };
  std::string first = Convert(lines);
  // The first conversion has used up random numbers, so the generator must be set back before the
  // second can match.
  SeedRandom(kTestSeed);
  EXPECT_EQ(Convert(lines), first);
  SeedRandom(kTestSeed + 1);
  // Shows that chance reaches the output; otherwise the equality above would hold for any seed.
  EXPECT_NE(Convert(lines), first);
}

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { values.push_back(position); }
  std::vector<int> values;
};

TEST_F(RouteWriterTest, ProgressRisesOnlyWhenItsValueChanges) {
  std::string text = Intermediate({{kTrackSection}, {kPosition, "0"}, {kTrackPitch, "1"}});
  // A line emptied by look-ahead: skipped without output or progress.
  text += "\n";
  // The text ends in a command because a skipped line gives no progress update, and the last value
  // must be 100.
  text += Intermediate({{kPosition, "25"}, {kTrackPitch, "2"}, {kPosition, "50"}});
  work.Write("kvx.tmp", text);
  RecordingSink sink;
  ASSERT_TRUE(Intermediate2Route(&sink));
  ASSERT_FALSE(sink.values.empty());
  for (size_t i = 1; i < sink.values.size(); ++i) EXPECT_LT(sink.values[i - 1], sink.values[i]);
  EXPECT_EQ(sink.values.back(), 100);
  EXPECT_EQ(work.Read(kOutputRouteName),
            Route({"", "with track", "0,.pitch 1,", "25,.pitch 2,", "50,", kDeveloperLine}));
}

TEST_F(RouteWriterTest, WithoutTheIntermediateFileNothingIsWrittenAndTheUserIsTold) {
  EXPECT_FALSE(Intermediate2Route(nullptr));
  EXPECT_FALSE(work.Exists(kOutputRouteName));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not read the file:\n\n" + JoinPath(work.path(), "kvx.tmp"));
  // The log ends here because the function returns before its loop.
  EXPECT_EQ(work.Read("log.txt"), "Intermediate2Route started\n");
}

TEST_F(RouteWriterTest, AnOutputThatCannotBeWrittenIsReported) {
  work.Write("kvx.tmp", Intermediate({{kTrackSection}, {kPosition, "0"}}));
  // The folder is not there, so the conversion runs through and fails only at the flush. The
  // message gives this path as set, while an unreadable input is named by its full path.
  global.tempcsv = "missing/kvxtemp.csv";
  EXPECT_FALSE(Intermediate2Route(nullptr));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not write the file:\n\nmissing/kvxtemp.csv");
}

}  // namespace
}  // namespace korvex
