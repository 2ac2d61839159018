#include "route/route_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "support/intermediate_lines.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

using ids::kPosition;
using ids::kStructurePole;
using ids::kStructureSection;
using ids::kTrackCurve;
using ids::kTrackForm;
using ids::kTrackHeight;
using ids::kTrackPrefix;
using ids::kTrackRail;
using ids::kTrackRailStart;
using ids::kTrackSection;
using ids::kTrackSta;
using ids::kTrainFolder;
using ids::kTrainSection;
using testing::Line;
using Lines = std::vector<Line>;

class RouteReaderTest : public testing::FreshStateTest {
 protected:
  RouteReaderTest() { global.currentfolder = work.path(); }

  // Reads route (of the given kind) into "kvx.tmp" without cleaning and gives its lines.
  Lines RawLines(signed char routetype, const std::string& route) {
    global.routetype = routetype;
    const std::string path = work.Write("route", route);
    EXPECT_EQ(Route2Intermediate(path, nullptr, nullptr), 1);
    return testing::DecodeLines(work.Read("kvx.tmp"));
  }
};

struct ReadingCase {
  const char* name;
  signed char routetype;
  const char* route;
  Lines lines;
};

// clang-format off
const ReadingCase kReadingCases[] = {
    {"csv commands and prefix", kCsvRoute,
     "With Track\r\n0,.RailStart 1;2;0;1,\r\nTrack.Curve 500,\r\n",
     {{kTrackSection}, {kPosition, "0"}, {kTrackRailStart, "1;2;0;1"}, {kTrackPrefix},
      {kTrackCurve, "500"}}},
    {"csv comment ends at a comma", kCsvRoute, "With Track\r\n; note, 100,\r\n",
     {{kTrackSection}, {kPosition, "100"}}},
    {"rw comment runs to the line end", kRwRoute, "[Railway]\r\n; note, 100@\r\n200@\r\n",
     {{kTrackSection}, {kPosition, "200"}}},
    {"kvf comment runs to the line end", kDirectiveRoute, "With Track\r\n; note, 100,\r\n200,\r\n",
     {{kTrackSection}, {kPosition, "200"}}},
    {"bare line feed ends a comment", kRwRoute, "[Railway]\n; note\n1000@\n",
     {{kTrackSection}, {kPosition, "1000"}}},
    {"rw text before the first header", kRwRoute,
     "A route with 1000 and [ words\r\n[Railway]\r\n1000@Height(1.5)\r\n[Railway]\r\n"
     "Height(0)\r\n",
     {{kTrackSection}, {kPosition, "1000"}, {kTrackHeight, "1.8"}, {kTrackSection},
      {kTrackHeight, "0.3"}, {kTrackHeight, "0.3"}}},
    {"rw form", kRwRoute, "[Railway]\r\nForm(1;9;2;3)\r\nForm(1;-9;2;3)\r\nForm(1;4;2;3)\r\n",
     {{kTrackSection}, {kTrackForm, "1;r;2;3"}, {kTrackForm, "1;l;2;3"},
      {kTrackForm, "1;4;2;3"}}},
    {"rw station", kRwRoute,
     "[Railway]\r\nStation(Main;p;10.3000;0;ATS;x.wav)\r\nStation(End;10.2000;1;1;ATS;y.wav)\r\n",
     {{kTrackSection}, {kTrackSta, "Main;P;10.3000;0;1;0;ATS;;10;50;x.wav"},
      {kTrackSta, "End;10.2000;T;0;1;1;ATS;;10;50;y.wav"}}},
    {"rw pole and file", kRwRoute,
     "[Object]\r\nPole(2) = pole.x\r\n[Train]\r\nFile = a.csv; b.csv\r\n",
     {{kStructureSection}, {kStructurePole, "2;0;pole.x"}, {kTrainSection},
      {kTrainFolder, "a.csv"}}},
    {"csv pole", kCsvRoute, "With Structure\r\n.Pole(1) pole.x,\r\n.Pole(1;2) pole.x,\r\n",
     {{kStructureSection}, {kStructurePole, "1;0;pole.x"}, {kStructurePole, "1;2;pole.x"}}},
};
// clang-format on

TEST_F(RouteReaderTest, WritesTheRawLinesOfARoute) {
  for (const ReadingCase& c : kReadingCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RawLines(c.routetype, c.route), c.lines);
  }
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(RouteReaderTest, AnUnreadableRouteLeavesNoIntermediateFile) {
  work.Write("kvx.tmp", "from an earlier run");
  global.routetype = kCsvRoute;
  const std::string missing = work.path() + "/missing.csv";
  EXPECT_EQ(Route2Intermediate(missing, nullptr, nullptr), 0);
  EXPECT_FALSE(work.Exists("kvx.tmp"));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not read the route:\n\n" + missing);
}

TEST_F(RouteReaderTest, AnIntermediateFileThatCannotBeWrittenIsReported) {
  work.Write("kvx.tmp/blocked", "");
  global.routetype = kCsvRoute;
  EXPECT_EQ(Route2Intermediate(work.Write("route.csv", "100,"), nullptr, nullptr), 0);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].text, "Could not write the file:\n\nkvx.tmp");
}

TEST_F(RouteReaderTest, SavesWhatTheCleaningStageMakes) {
  global.routetype = kCsvRoute;
  CleaningStage clean = [](std::unique_ptr<BufferedFile>& fs, ProgressSink*) {
    auto cleaned = std::make_unique<BufferedFile>(64);
    cleaned->putstring(fs->text() + "cleaned");
    fs = std::move(cleaned);
  };
  EXPECT_EQ(Route2Intermediate(work.Write("route.csv", "100,"), nullptr, clean), 1);
  EXPECT_EQ(work.Read("kvx.tmp"), " #100\r\ncleaned");
}

TEST_F(RouteReaderTest, AFailedDirectiveIsReportedAndTheRouteStillRead) {
  EXPECT_EQ(RawLines(kCsvRoute, "100,#macro<nowhere>"), (Lines{{kPosition, "100"}}));
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_EQ(ui.entries[1].text,
            "An error occured during the preprocessing of the route. The route may not be "
            "playable.");
}

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

TEST_F(RouteReaderTest, ALongRouteComesOutWholeWithItsProgress) {
  std::string route = "With Track\r\n";
  const int positions = 60000;
  for (int i = 0; i < positions; ++i) route += Format("%d,.Rail 1;2.5;0;1,\r\n", i * 25);
  ASSERT_GT(route.size(), static_cast<size_t>(kPipelineBufferSize));
  global.routetype = kCsvRoute;
  RecordingSink sink;
  ASSERT_EQ(Route2Intermediate(work.Write("long.csv", route), &sink, nullptr), 1);

  const std::string saved = work.Read("kvx.tmp");
  EXPECT_GT(saved.size(), static_cast<size_t>(kPipelineBufferSize));
  Lines expected = {{kTrackSection}};
  for (int i = 0; i < positions; ++i) {
    expected.push_back({kPosition, std::to_string(i * 25)});
    expected.push_back({kTrackRail, "1;2.5;0;1"});
  }
  EXPECT_EQ(saved, testing::Intermediate(expected));

  // The scan reports last (after the pre-pass), each percentage once.
  std::vector<int> percentages(101);
  for (int i = 0; i <= 100; ++i) percentages[i] = i;
  ASSERT_GE(sink.positions.size(), percentages.size());
  EXPECT_EQ(std::vector<int>(sink.positions.end() - 101, sink.positions.end()), percentages);
}

}  // namespace
}  // namespace korvex
