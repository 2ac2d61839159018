// Routes the pipeline fuzzer found troublesome, through korvex-cli: each run ends, with its
// messages and exit status, within a bound on its processor time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;

struct FindingCase {
  // The route: a file of fixtures/robustness, or a route of that name made of text. It runs as
  // route/route.<its extension>.
  const char* fixture;
  std::string text;
  std::vector<std::string> messages;  // lines of standard error that must be there, once each
  int status;
  unsigned cpuSeconds;  // the bound on the run, generous for the sanitizer builds
};

void RunFinding(const FindingCase& c) {
  SCOPED_TRACE(c.fixture);
  testing::TempWorkFolder folder;
  fs::path fixture = fs::path(testing::FixtureDir()) / "robustness" / c.fixture;
  // The fuzzer's routes are called "route" and may include themselves by that name.
  std::string route = "route/route" + fixture.extension().string();
  if (c.text.empty()) {
    fs::create_directories(fs::path(folder.path()) / "route");
    fs::copy_file(fixture, fs::path(folder.path()) / route);
  } else {
    folder.Write(route, c.text);
  }
  CliResult r = testing::BoundedRunCli(
      {"--quiet", "--seed", "1", "--train", "FuzzTrain", "--route-folder", ".", route},
      c.cpuSeconds);
  EXPECT_EQ(r.status, c.status) << r.err.substr(0, 2000);
  for (const std::string& message : c.messages) {
    const size_t first = r.err.find(message + "\n");
    EXPECT_NE(first, std::string::npos) << message;
    EXPECT_EQ(r.err.find(message + "\n", first + 1), std::string::npos) << message;
  }
  EXPECT_TRUE(folder.Exists("kvxtemp.csv"));
}

std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// A directive route file of a few hundred bytes whose repeat section writes text 16 times a
// repetition, count repetitions, without a line end: head and tail stand around it.
std::string RepeatedByDirectives(const std::string& head, const std::string& text, int count,
                                 const std::string& tail) {
  return head + "#setvalue<i,1>#repeat<>" + Repeated(text, 16) + "#if<#equal<#value<i>," +
         std::to_string(count) +
         ">>#breakrepeat<>#endif<>#setvalue<i,#add<#value<i>,1>>#endrepeat<>" + tail;
}

const std::string kRepeatNeverEnds =
    "Error: #repeat command, too many repetitions: a repeat section has not reached its "
    "#breakrepeat<> within the bound.";
// What follows it is the statement's line and its beginning.
const std::string kStatementCut =
    "Error: Statement too long, cut to 32767 characters in the output route:";
const std::string kRouteTooLarge =
    "Error: #include command, the route would grow beyond 33554432 characters: files or macros "
    "may insert themselves.";

TEST(Robustness, FuzzerFindingsEndWithTheirMessages) {
  const FindingCase cases[] = {
      // Long runs of white space without a carriage return, which the route reader once scanned
      // again from every character of the run.
      {"line_feeds.csv",
       "With Track\n0,\n" + std::string(400000, '\n') + "100, .Limit 40,\n",
       {},
       0,
       60},
      {"spaces.csv",
       "With Track\n0,\n" + std::string(400000, ' ') + "100, .Limit 40,\n",
       {},
       0,
       60},
      // A look-up that fails inside a repeat section that never ends: the message is shown
      // once, not for every repetition until the repetitions run out.
      {"repeat_lookup_flood.kvf",
       "",
       {"Error: #value command, value not found.", kRepeatNeverEnds},
       3,
       60},
      // A line of 800,000 characters where an RW command ("Limit(") begins again and again
      // but its closing bracket never comes: each try read on to the line end. The line is one
      // statement that no command matches, which the output holds cut.
      {"open_brackets.csv",
       "With Track\n0, " + Repeated("aLimit(x", 100000) + "\n100, .Limit 40,\n",
       {kStatementCut, "line 2: " + Repeated("aLimit(x", 5) + "..."},
       3,
       60},
      // The same in an RW line, where each "@" begins a command, and in a CSV line of
      // statements that a comma ends, each of which the table does not know.
      {"open_commands.rw",
       "[Railway]\n0 " + Repeated("@Limit(x", 100000) + "\n100 @Limit(40)\n",
       {},
       0,
       60},
      {"unknown_statements.csv",
       "With Track\n0, " + Repeated(".Foo(x) 1;2,", 100000) + "\n100, .Limit 40,\n",
       {},
       0,
       60},
      // A route that includes itself twice doubles at every pass until the bound stops it;
      // the file is read once, not once for every insertion.
      {"include_doubling.csv", "", {kRouteTooLarge}, 3, 60},
  };
  for (const FindingCase& c : cases) RunFinding(c);
}

// Routes that once took from minutes to hours. The search for alternative paths on a route that
// runs over the same stretch again and again (positions going back, as a repeat section or an
// inserted file gives them) grew with the square of the route. A route of about a kilobyte that
// inserts itself grows to the bound of 32 MB, and the route writer's look-ahead for the turn of a
// path then read on to the end of the route from every block.
TEST(Robustness, SlowRoutesEndWithinSeconds) {
  const FindingCase cases[] = {
      {"repeated_stretch.csv",
       "With Track\n" + Repeated("200, .RailStart 1;3.8;0;1,\n250, .Rail 1;3.8;0,\n", 64000),
       {},
       0,
       60},
      {"writer_positions_back.csv", "", {kRouteTooLarge}, 3, 180},
      // A long line on which a command opens again and again, 1.6 MB of an RW route and the
      // 3.3 MB that a repeat section writes without a line end: the route reader's work once
      // grew with the square of the line's length. The RW line is one statement that no command
      // matches, which the output holds cut.
      {"station_opens.rw",
       "[Railway]\n0 " + Repeated("Station(", 200000) + "\n100 @Limit(40)\n",
       {kStatementCut, "line 2: 0 " + Repeated("Station(", 4) + "Statio..."},
       3,
       60},
      {"repeated_station_commands.kvf",
       RepeatedByDirectives("[Railway]\n0 ", "@Station(", 23000, "\n100 @Limit(40)\n"),
       {},
       0,
       60},
      {"repeated_sta_statement.kvf",
       RepeatedByDirectives("With Track\n0, ", ".sta x;", 30000, "\n100, .Limit 40,\n"),
       {},
       0,
       60},
  };
  for (const FindingCase& c : cases) RunFinding(c);
}

}  // namespace
}  // namespace korvex
