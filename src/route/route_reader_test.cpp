/*
 * Runs route texts through Route2Intermediate and compares the "kvx.tmp" it leaves, the messages
 * shown to the user, the position lines given to the cleaning stage and the progress reported. A
 * test writes its route into the work folder, sets global.routetype, makes the call and reads the
 * file back. The kind must be set before the call, since the reader takes the syntax from that
 * global and not from the file's name. The table of cases passes no cleaning stage, so its
 * expected lines are the raw form just as the scans write it. Messages to the user gather in
 * ui.entries, where their number and order count too.
 */
#include "route/route_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "route/intermediate.h"
#include "support/intermediate_lines.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

using ids::kCycleGroundParams;
using ids::kPosition;
using ids::kRouteGauge;
using ids::kRouteRunInterval;
using ids::kRouteSection;
using ids::kSignalLoad;
using ids::kStructurePole;
using ids::kStructureRail;
using ids::kStructureSection;
using ids::kTextureBackground;
using ids::kTextureSection;
using ids::kTrackCurve;
using ids::kTrackDikeEnd;
using ids::kTrackForm;
using ids::kTrackHeight;
using ids::kTrackPitch;
using ids::kTrackPrefix;
using ids::kTrackRail;
using ids::kTrackRailStart;
using ids::kTrackSection;
using ids::kTrackStation;
using ids::kTrainFolder;
using ids::kTrainSection;
using testing::Carried;
using testing::Line;
using Lines = std::vector<Line>;

// The rail height the first [Railway] header of an RW route gives.
const Line kRwHeight{ids::kTrackHeight, "0.3"};

// Holds no state of its own: the folder work and the message record ui come from the base fixture,
// and the tests in this file reach the reader through the shared global settings.
class RouteReaderTest : public testing::FreshStateTest {
 protected:
  // The reader names its output by the bare name "kvx.tmp", while the tests look for it in the
  // work folder, so that folder is made the current one before a test body runs.
  RouteReaderTest() { global.currentfolder = work.path(); }

  // Reads route (of the given kind) into "kvx.tmp" without cleaning and gives its lines.
  Lines RawLines(signed char routetype, const std::string& route) {
    // The file is written as plain "route" with no extension, so this value alone decides between
    // the CSV scan, the RW scan and the directive interpreter.
    global.routetype = routetype;
    const std::string path = work.Write("route", route);
    // EXPECT and not ASSERT, because a fatal assertion can't stand in a function that returns a
    // value. After a failure the decoding below still runs, on whatever is there.
    EXPECT_EQ(Route2Intermediate(path, nullptr, nullptr), 1);
    return testing::DecodeLines(work.Read("kvx.tmp"));
  }
};

// One route and the raw lines it must give. A Line with an id alone stands for a command without
// fields, such as a section header. Carried takes the namespace, the last position and the
// statement: after "With Track" and "100 ," the statement ".Change 1 2" gives Carried("track",
// "100", ".Change 1 2"), while "200 ; note" gets an empty namespace, as it does not begin with a
// dot.
struct ReadingCase {
  const char* name;
  // Picks the syntax, and so what the same characters mean: "; note, 100," holds a position in a
  // CSV route, where the comma ends the comment, but none in an RW or a directive one.
  signed char routetype;
  const char* route;
  // In the order written, with values already reshaped: an RW Height(1.5) is expected as 1.8,
  // since 0.3 is added. The start height follows the first [Railway] header alone, so a second
  // such header in the same route stands without it.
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
     {{kTrackSection}, kRwHeight, {kPosition, "200"}}},
    {"kvf comment runs to the line end", kDirectiveRoute, "With Track\r\n; note, 100,\r\n200,\r\n",
     {{kTrackSection}, {kPosition, "200"}}},
    {"bare line feed ends a comment", kRwRoute, "[Railway]\n; note\n1000@\n",
     {{kTrackSection}, kRwHeight, {kPosition, "1000"}}},
    {"rw text before the first header is the route's comment", kRwRoute,
     "A route with 1000 and [ words ; not this\r\n(an RW line), too\r\n[Railway]\r\n"
     "1000@Height(1.5)\r\n[Railway]\r\nHeight(0) @Height(6.8275)\r\n",
     {Carried("", "", "Route.Comment A route with 1000 and [ words$Chr(10)$Chr(40)an RW"
              " line$Chr(41)$Chr(44) too"),
      {kTrackSection}, kRwHeight, {kPosition, "1000"}, {kTrackHeight, "1.8"}, {kTrackSection},
      {kTrackHeight, "0.3"}, {kTrackHeight, "7.1274999999999995"}}},
    {"rw form", kRwRoute, "[Railway]\r\n@Form(1;9;2;3)\r\n@Form(1;-9;2;3)\r\n@Form(1;4;2;3)\r\n",
     {{kTrackSection}, kRwHeight, {kTrackForm, "1;r;2;3"}, {kTrackForm, "1;l;2;3"},
      {kTrackForm, "1;4;2;3"}}},
    {"rw station is a csv Track.Station", kRwRoute,
     "[Railway]\r\n@Station(Main, p, 10.3000, 0, ATS, x.wav)\r\n"
     "@Station(Central (north), , , 1, ATS, )\r\n@Station(End;10.2000;t;1;ATS;s(1).wav\r\n",
     {{kTrackSection}, kRwHeight, {kTrackStation, "Main;p;10.3000;0;ATS;x.wav"},
      {kTrackStation, "Central [north];;;1;ATS;"}, {kTrackStation, "End;10.2000;t;1;ATS;s(1).wav"}}},
    {"rw pole and file", kRwRoute,
     "[Object]\r\nPole(2) = pole.x\r\n[Train]\r\nFile = a.csv; b.csv\r\n",
     {{kStructureSection}, {kStructurePole, "2;0;pole.x"}, {kTrainSection},
      {kTrainFolder, "a.csv"}}},
    {"csv pole", kCsvRoute, "With Structure\r\n.Pole(1) pole.x,\r\n.Pole(1;2) pole.x,\r\n",
     {{kStructureSection}, {kStructurePole, "1;0;pole.x"}, {kStructurePole, "1;2;pole.x"}}},
    {"a statement no command matches is carried, its numbers no position", kCsvRoute,
     "With Route\r\n.Elevation 234,\r\nWith Track\r\n0,Route.Temperature 33,.Curve 500,\r\n"
     "Options.ObjectVisibility 1\r\n.PointOfInterest 0;1, 2\r\n",
     {{kRouteSection}, Carried("route", "", ".Elevation 234"), {kTrackSection}, {kPosition, "0"},
      Carried("", "0", "Route.Temperature 33"), {kTrackCurve, "500"},
      Carried("", "0", "Options.ObjectVisibility 1"), Carried("track", "0", ".PointOfInterest 0;1"),
      {kPosition, "2"}}},
    {"a number is a position only as a statement of its own", kCsvRoute,
     "With Track\r\n100 ,\r\n200 ; note, .Change 1 2,\r\n",
     {{kTrackSection}, {kPosition, "100"}, Carried("", "100", "200 ; note"),
      Carried("track", "100", ".Change 1 2")}},
    {"a comma inside parentheses stays in its statement", kCsvRoute,
     "With Track\r\n0,.Foo(a, 5), 300, .Bar(b, 400, .Curve 500\r\n600,\r\n",
     {{kTrackSection}, {kPosition, "0"}, Carried("track", "0", ".Foo(a, 5)"), {kPosition, "300"},
      Carried("track", "300", ".Bar(b, 400, .Curve 500"), {kPosition, "600"}}},
    {"no rw command in a csv route", kCsvRoute,
     "With Route\r\n.Signal(3).Set 60,\r\nWith Track\r\n0,.Signal(3).Load y.bmp,Curve(500),"
     "@Rail(1;2)\r\nSignal(3).Load y.bmp\r\n",
     {{kRouteSection}, Carried("route", "", ".Signal(3).Set 60"), {kTrackSection},
      {kPosition, "0"}, Carried("track", "0", ".Signal(3).Load y.bmp"),
      Carried("", "0", "Curve(500)"), Carried("", "0", "@Rail(1;2)"),
      {kSignalLoad, "3;y.bmp"}}},
    {"no command inside a longer name", kCsvRoute,
     "With Texture\r\n.Background(0).X 3,.Background(0).Aspect 1,.Background(0).Load bg.png\r\n"
     "With Structure\r\n.Rail(2).LOAD r.x,.Ground(1).Params 1;2\r\nWith Track\r\n0,.Stop1;2\r\n",
     {{kTextureSection}, Carried("texture", "", ".Background(0).X 3"),
      Carried("texture", "", ".Background(0).Aspect 1"), {kTextureBackground, "0;bg.png"},
      {kStructureSection}, {kStructureRail, "2;r.x"}, {kCycleGroundParams, "1;1;2"},
      {kTrackSection}, {kPosition, "0"}, Carried("track", "0", ".Stop1;2")}},
    {"dot statements of a namespace the table does not know are carried", kCsvRoute,
     "With Options\r\n.UnitOfLength 1,.Rail 1;2,\r\n100,\r\nWith Track ; the track\r\n"
     ".Rail 1;2\r\nWith Route 2\r\n.Gauge 1067\r\n",
     {Carried("", "", "With Options"), Carried("options", "", ".UnitOfLength 1"),
      Carried("options", "", ".Rail 1;2"), {kPosition, "100"}, {kTrackSection},
      {kTrackRail, "1;2"}, Carried("", "100", "With Route 2"),
      Carried("route 2", "100", ".Gauge 1067")}},
    {"rw statements in their csv form", kRwRoute,
     "[Route]\r\nElevation = 234\r\n[Train]\r\nVelocity=50      \r\nInterval = 300 \r\n"
     "[Object]\r\nGauge=1067 \r\n[Foo]\r\nB = 1, 2\r\n0 = x\r\n[Railway]\r\n"
     "0 @Buffer @PointOfInterest(0,1, a)\r\n",
     {{kRouteSection}, Carried("route", "", ".Elevation 234"), {kTrainSection},
      Carried("train", "", ".Velocity 50"), {kRouteRunInterval, "300"}, {kStructureSection},
      {kRouteGauge, "1067"}, Carried("", "", "With Foo"), Carried("foo", "", ".B 1; 2"),
      Carried("foo", "", ".0 x"), {kTrackSection}, kRwHeight, {kPosition, "0"},
      Carried("track", "0", ".Buffer"), Carried("track", "0", ".PointOfInterest 0;1; a")}},
    {"malformed rw lines as the simulator reads them", kRwRoute,
     "[Railway]\r\n0 @rail(2,7  @rail(3,5,0)\r\n100 @rail(1,2.5.0) @pitch(0))\r\n"
     "200 @curve(500)freeobj(0,1,2,3)\r\n@freeobj(0,47,0,0)(0,73,-8,-1) @dikeend\r\n"
     "300 junk @curve 0\r\nrail(1,4,0,)\r\n@Station(A,L,10.48, ATS, )  stop(0)\r\n42250.5\r\n",
     {{kTrackSection}, kRwHeight, {kPosition, "0"}, {kTrackRail, "2;7"}, {kTrackRail, "3;5;0"},
      {kPosition, "100"}, {kTrackRail, "1;2.5.0"}, {kTrackPitch, "0"}, {kPosition, "200"},
      Carried("track", "200", ".curve(500)freeobj(0,1,2,3)"),
      Carried("track", "200", ".freeobj(0,47,0,0)(0,73,-8,-1)"), {kTrackDikeEnd},
      Carried("", "200", "300 junk"), {kTrackCurve, "0"}, {kTrackRail, "1;4;0;"},
      Carried("track", "200", ".Station(A,L,10.48, ATS, )  stop(0)"), {kPosition, "42250.5"}}},
    {"a kvf route with rw headers is read as rw", kDirectiveRoute,
     "; made by a directive route\r\n[Railway]\r\n0 @Curve(500)\r\n",
     {{kTrackSection}, kRwHeight, {kPosition, "0"}, {kTrackCurve, "500"}}},
};
// clang-format on

TEST_F(RouteReaderTest, WritesTheRawLinesOfARoute) {
  // The cases share one fixture, and each overwrites the "route" of the one before. That is sound
  // because RawLines sets the kind anew and Route2Intermediate removes the earlier "kvx.tmp"
  // before it reads.
  for (const ReadingCase& c : kReadingCases) {
    // Adds the case's name to a failure inside the loop, including one raised in RawLines.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RawLines(c.routetype, c.route), c.lines);
  }
  // Carrying an unknown or malformed statement is no error to the user. This stands after the
  // loop, so a message here does not tell which case raised it.
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(RouteReaderTest, AnUnreadableRouteLeavesNoIntermediateFile) {
  // The old file must exist beforehand, or its absence at the end would prove nothing about the
  // removal that comes before reading.
  work.Write("kvx.tmp", "from an earlier run");
  global.routetype = kCsvRoute;
  const std::string missing = work.path() + "/missing.csv";
  EXPECT_EQ(Route2Intermediate(missing, nullptr, nullptr), 0);
  EXPECT_FALSE(work.Exists("kvx.tmp"));
  // ASSERT, since the lines below index the first entry. Exactly one message is wanted:
  // ExpandRoute just returns false and its caller does the reporting.
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not read the route:\n\n" + missing);
}

TEST_F(RouteReaderTest, AnIntermediateFileThatCannotBeWrittenIsReported) {
  // A file below "kvx.tmp" makes that name a folder with something in it, so the reader can't put
  // its own file there. The route itself is readable, which leaves the failed write as the one
  // thing to report.
  work.Write("kvx.tmp/blocked", "");
  global.routetype = kCsvRoute;
  EXPECT_EQ(Route2Intermediate(work.Write("route.csv", "100,"), nullptr, nullptr), 0);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].text, "Could not write the file:\n\nkvx.tmp");
}

TEST_F(RouteReaderTest, SavesWhatTheCleaningStageMakes) {
  global.routetype = kCsvRoute;
  // CleaningStage is a plain function pointer, so the lambda must capture nothing. It gets the
  // reader's own pointer by reference, and what it leaves there is what gets flushed.
  CleaningStage clean = [](std::unique_ptr<BufferedFile>& fs, ProgressSink*, const PositionLines&) {
    auto cleaned = std::make_unique<BufferedFile>(64);
    // Built from the raw text before fs is replaced, as the assignment below destroys the old
    // buffer.
    cleaned->putstring(fs->text() + "cleaned");
    fs = std::move(cleaned);
  };
  EXPECT_EQ(Route2Intermediate(work.Write("route.csv", "100,"), nullptr, clean), 1);
  // The position 100 is saved as " #100" with its line end; the added word after it shows that the
  // stage's buffer was saved and not the raw one.
  EXPECT_EQ(work.Read("kvx.tmp"), " #100\r\ncleaned");
}

// The cleaning stage learns the line of the route each track position stands on.
TEST_F(RouteReaderTest, TheCleaningStageLearnsThePositionsLines) {
  // Static so that the captureless lambda below can store into it; a local variable would need a
  // capture.
  static PositionLines seen;
  CleaningStage clean = [](std::unique_ptr<BufferedFile>&, ProgressSink*,
                           const PositionLines& lines) { seen = lines; };
  struct Case {
    int routetype;
    const char* name;
    const char* text;
    PositionLines lines;
  } cases[] = {
      {kCsvRoute, "route.csv", "With Track\r\n0,\r\n\r\n100, .Height 1,\n50\r200,", {2, 4, 5, 6}},
      {kRwRoute, "route.rw", "About it\r\n[Railway]\r\n0\r\n\r\n100@Height(1)\r\n50", {3, 5, 6}},
  };
  for (const Case& c : cases) {
    global.routetype = c.routetype;
    // Without this, a case whose cleaning stage never ran would be compared with the lines of the
    // case before.
    seen.clear();
    Route2Intermediate(work.Write(c.name, c.text), nullptr, clean);
    EXPECT_EQ(seen, c.lines) << c.text;
  }
}

TEST_F(RouteReaderTest, AFailedDirectiveIsReportedAndTheRouteStillRead) {
  EXPECT_EQ(RawLines(kCsvRoute, "100,#macro<nowhere>"), (Lines{{kPosition, "100"}}));
  // The first message arises during the pre-pass, before the reader adds its own; just the
  // reader's wording is checked. RawLines has already required a return of 1, so the failure did
  // not stop the route.
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_EQ(ui.entries[1].text,
            "An error occured during the preprocessing of the route. The route may not be "
            "playable.");
}

// A statement longer than a field of the intermediate form is carried cut; one message names
// the lines of the first ten such statements and counts the others.
TEST_F(RouteReaderTest, StatementsCutToTheLongestFieldAreReportedInOneMessage) {
  // The body alone fills a field, so any name before it makes the statement too long: ".Foo1 "
  // puts it 6 characters over.
  const std::string body(kMaxFieldLength, 'z');
  std::string route = "With Track\r\n";
  std::string listed;
  for (int i = 1; i <= 12; ++i) {
    const std::string statement = Format(".Foo%d ", i) + body;
    route += statement + ",\r\n";
    if (i <= 10) listed += Format("line %d: ", i + 1) + statement.substr(0, 40) + "...\n";
  }
  const Lines lines = RawLines(kCsvRoute, route);
  // The header and twelve carried statements: a cut shortens a statement but drops none.
  ASSERT_EQ(lines.size(), 13u);
  // The cut keeps the beginning, name included, and loses the last 6 characters of the body. The
  // position is empty because the route gives none.
  EXPECT_EQ(lines[1], Carried("track", "", (".Foo1 " + body).substr(0, kMaxFieldLength)));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text,
            "Statement too long, cut to 32767 characters in the output route:\n\n" + listed +
                "... and 2 more");
}

// Keeps each reported position in order, repeats included, so that a test can check the sequence
// and not just the last value.
class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

TEST_F(RouteReaderTest, ALongRouteComesOutWholeWithItsProgress) {
  std::string route = "With Track\r\n";
  const int positions = 60000;
  for (int i = 0; i < positions; ++i) route += Format("%d,.Rail 1;2.5;0;1,\r\n", i * 25);
  // Guards the test's purpose: if the buffer size were raised above this route's length, the test
  // would no longer show that longer texts come through whole.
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
  // Compares the saved text itself, not decoded lines, so a stray or lost byte at any place fails
  // too.
  EXPECT_EQ(saved, testing::Intermediate(expected));

  // The scan reports last (after the pre-pass), each percentage once.
  std::vector<int> percentages(101);
  for (int i = 0; i <= 100; ++i) percentages[i] = i;
  // Keeps the iterator arithmetic below within the vector. The 101 there is the number of values
  // from 0 to 100, and the tail is taken because the pre-pass reports to the same sink first.
  ASSERT_GE(sink.positions.size(), percentages.size());
  EXPECT_EQ(std::vector<int>(sink.positions.end() - 101, sink.positions.end()), percentages);
}

}  // namespace
}  // namespace korvex
