#include "route/route_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "core/stack.h"
#include "core/text.h"
#include "directives/user_tables.h"
#include "platform/user_interface.h"
#include "route/intermediate.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

class RouteReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    sigsys = {};
    ResetUserVariables();
    SetUserInterface(&ui);
    global.currentfolder = folder.path();
  }
  void TearDown() override { SetUserInterface(nullptr); }

  // Reads route (of the given kind) into "kvx.tmp" without cleaning and gives its lines as
  // "id" or "id:field|field|...".
  std::vector<std::string> RawLines(int routetype, const std::string& route) {
    global.routetype = static_cast<signed char>(routetype);
    const std::string path = folder.Write("route", route);
    EXPECT_EQ(Route2Intermediate(path, nullptr, nullptr), 1);
    const std::string saved = folder.Read("kvx.tmp");
    std::vector<std::string> lines;
    for (size_t begin = 0; begin < saved.size();) {
      size_t end = saved.find("\r\n", begin);
      if (end == std::string::npos) end = saved.size();
      const std::string line = saved.substr(begin, end - begin);
      std::string text = std::to_string(static_cast<unsigned char>(line[0]) - 32);
      Stack fields;
      GetParameters(line, &fields);
      for (const char* separator = ":"; !fields.IsEmpty(); separator = "|") {
        std::string field;
        fields.PopString(field, true, -1);
        text += separator + field;
      }
      lines.push_back(text);
      begin = end + 2;
    }
    return lines;
  }

  TempWorkFolder folder;
  RecordingUserInterface ui;
};

struct ReadingCase {
  const char* name;
  int routetype;
  const char* route;
  std::vector<std::string> lines;
};

// clang-format off
const ReadingCase kReadingCases[] = {
    {"csv commands and prefix", kCsvRoute,
     "With Track\r\n0,.RailStart 1;2;0;1,\r\nTrack.Curve 500,\r\n",
     {"6", "0:0", "59:1|2|0|1", "12", "64:500"}},
    {"csv comment ends at a comma", kCsvRoute, "With Track\r\n; note, 100,\r\n", {"6", "0:100"}},
    {"rw comment runs to the line end", kRwRoute, "[Railway]\r\n; note, 100@\r\n200@\r\n",
     {"6", "0:200"}},
    {"kvf comment runs to the line end", kDirectiveRoute, "With Track\r\n; note, 100,\r\n200,\r\n",
     {"6", "0:200"}},
    {"bare line feed ends a comment", kRwRoute, "[Railway]\n; note\n1000@\n", {"6", "0:1000"}},
    {"rw text before the first header", kRwRoute,
     "A route with 1000 and [ words\r\n[Railway]\r\n1000@Height(1.5)\r\n[Railway]\r\n"
     "Height(0)\r\n",
     {"6", "0:1000", "85:1.8", "6", "85:0.3", "85:0.3"}},
    {"rw form", kRwRoute, "[Railway]\r\nForm(1;9;2;3)\r\nForm(1;-9;2;3)\r\nForm(1;4;2;3)\r\n",
     {"6", "77:1|r|2|3", "77:1|l|2|3", "77:1|4|2|3"}},
    {"rw station", kRwRoute,
     "[Railway]\r\nStation(Main;p;10.3000;0;ATS;x.wav)\r\nStation(End;10.2000;1;1;ATS;y.wav)\r\n",
     {"6", "75:Main|P|10.3000|0|1|0|ATS||10|50|x.wav",
      "75:End|10.2000|T|0|1|1|ATS||10|50|y.wav"}},
    {"rw pole and file", kRwRoute, "[Object]\r\nPole(2) = pole.x\r\n[Train]\r\nFile = a.csv; b.csv\r\n",
     {"3", "31:2|0|pole.x", "2", "24:a.csv"}},
    {"csv pole", kCsvRoute, "With Structure\r\n.Pole(1) pole.x,\r\n.Pole(1;2) pole.x,\r\n",
     {"3", "31:1|0|pole.x", "31:1|2|pole.x"}},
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
  folder.Write("kvx.tmp", "from an earlier run");
  global.routetype = kCsvRoute;
  const std::string missing = folder.path() + "/missing.csv";
  EXPECT_EQ(Route2Intermediate(missing, nullptr, nullptr), 0);
  EXPECT_FALSE(folder.Exists("kvx.tmp"));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not read the route:\n\n" + missing);
}

TEST_F(RouteReaderTest, AnIntermediateFileThatCannotBeWrittenIsReported) {
  folder.Write("kvx.tmp/blocked", "");
  global.routetype = kCsvRoute;
  EXPECT_EQ(Route2Intermediate(folder.Write("route.csv", "100,"), nullptr, nullptr), 0);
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
  EXPECT_EQ(Route2Intermediate(folder.Write("route.csv", "100,"), nullptr, clean), 1);
  EXPECT_EQ(folder.Read("kvx.tmp"), " #100\r\ncleaned");
}

TEST_F(RouteReaderTest, AFailedDirectiveIsReportedAndTheRouteStillRead) {
  EXPECT_EQ(RawLines(kCsvRoute, "100,#macro<nowhere>"), (std::vector<std::string>{"0:100"}));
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
  ASSERT_EQ(Route2Intermediate(folder.Write("long.csv", route), &sink, nullptr), 1);

  const std::string saved = folder.Read("kvx.tmp");
  EXPECT_GT(saved.size(), static_cast<size_t>(kPipelineBufferSize));
  std::string expected = "&\r\n";
  for (int i = 0; i < positions; ++i) {
    const std::string position = std::to_string(i * 25);
    expected += std::string(" ") + static_cast<char>(32 + position.size()) + position + "\r\n";
    expected += "\\!1#2.5!0!1\r\n";
  }
  EXPECT_EQ(saved, expected);

  // The scan reports last (after the pre-pass), each percentage once.
  std::vector<int> percentages(101);
  for (int i = 0; i <= 100; ++i) percentages[i] = i;
  ASSERT_GE(sink.positions.size(), percentages.size());
  EXPECT_EQ(std::vector<int>(sink.positions.end() - 101, sink.positions.end()), percentages);
}

}  // namespace
}  // namespace korvex
