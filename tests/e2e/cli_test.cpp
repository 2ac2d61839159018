// korvex-cli's contract: options into the settings, usage errors, help and version.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/paths.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::RunCli;
using testing::TempWorkFolder;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // std::getline takes off only the '\n', so a CRLF file would leave '\r' on every line and no
    // comparison would match. A last line without a line end still counts, which is how "BVE
    // Default" becomes the eighth line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

struct SavedOptionsCase {
  std::vector<std::string> args;
  const char* line5;
  const char* line6;
  const char* line7;
};

// Between them the cases give the named values of the signalling, adhesion and train options, and
// a chance on both sides of its range: 150 is saved as 100 and -5 as 0. The last case leaves the
// chance and the trains out, which shows their defaults, 20 and 700.
TEST(CliOptions, EachOptionLandsInItsSetting) {
  const SavedOptionsCase cases[] = {
      {{"--dev-mode", "--track-quality", "--station-wait", "--station-jam", "--starter-aspect",
        "--tilting", "--signalling", "strong", "--adhesion", "poor", "--alt-path-trains",
        "relocate", "--alt-path-chance", "150", "--timetable", "16.35", "--show-errors",
        "--sig-distances", "--ease-strictness"},
       "1 1 1 1 1 1", "656 657 702 100 711", "1 1 59700 1"},
      {{"--no-dev-mode", "--no-tilting", "--signalling", "light", "--adhesion", "random",
        "--alt-path-trains", "remove", "--alt-path-chance=-5", "--timetable", "default",
        "--no-show-errors", "--no-ease-strictness"},
       "0 0 0 0 0 0", "651 654 701 0 710", "0 0 59400 0"},
      {{"--seed", "1", "--signalling", "medium", "--adhesion", "good", "--alt-path-trains",
        "leave", "--alt-path-chance", "35", "--timetable", "random"},
       // The random start time is the first draw after seeding: 41 -> minute 41.
       "0 0 0 0 0 0", "652 655 700 35 712", "0 0 2460 0"},
      {{"--signalling", "none", "--adhesion", "none", "--timetable", "9.05"},
       "0 0 0 0 0 0", "650 653 700 20 711", "0 0 32700 0"},
  };
  for (const auto& c : cases) {
    TempWorkFolder folder;
    std::vector<std::string> args = c.args;
    // The route does not exist, and the exit status is not looked at: the settings are saved even
    // though the run cannot read its route, so no route is needed here.
    args.insert(args.end(), {"--save", "--quiet", "--train", "T", "missing.csv"});
    RunCli(args);
    std::vector<std::string> lines = Lines(folder.Read("kvx10_2.cfg"));
    // The check must stop the test, since the lines below index up to lines[7] and a missing file
    // would give fewer.
    ASSERT_EQ(lines.size(), 8u) << c.line6;
    EXPECT_EQ(lines[4], c.line5);
    EXPECT_EQ(lines[5], c.line6);
    EXPECT_EQ(lines[6], c.line7);
    EXPECT_EQ(lines[7], "BVE Default");
  }
}

// A configuration file with the given option lines (5 to 7) and no signal system.
std::string Config(const char* line5, const char* line6, const char* line7) {
  return std::string("a\r\nb\r\nc\r\nd\r\n") + line5 + "\r\n" + line6 + "\r\n" + line7 +
         "\r\nBVE Default";
}

// The first three lines are stored before the run, and the saved ones are expected after it. With
// empty args the difference between them comes from loading and saving alone.
struct StoredOptionsCase {
  const char* line5;
  const char* line6;
  const char* line7;
  std::vector<std::string> args;
  const char* saved5;
  const char* saved6;
  const char* saved7;
};

// The stored time 59445 is 16:30:45. Under the default timetable (710) it is saved unchanged, but
// under a custom one (711) it passes through hours and minutes and loses its 45 seconds, giving
// 59400. In the last case --timetable 9.05 replaces the stored random timetable, so 32700 is saved
// and the seed has no effect on it.
TEST(CliOptions, StoredOptionsAreTakenOverAsTheDialogTakesThemOver) {
  const StoredOptionsCase cases[] = {
      // Check boxes become 0 or 1; radio numbers that name no button give the group's last
      // value; the chance is clamped.
      {"2 0 0 0 0 -1", "999 1 2 150 7", "0 0 59445 0", {},
       "1 0 0 0 0 1", "650 653 700 100 710", "0 0 59445 0"},
      // A custom start time goes through the time box: "16.30".
      {"0 0 0 0 0 0", "650 653 700 20 711", "0 0 59445 0", {},
       "0 0 0 0 0 0", "650 653 700 20 711", "0 0 59400 0"},
      // A random start time is drawn at every run: the first draw after seeding.
      {"0 0 0 0 0 0", "650 653 700 20 712", "0 0 59400 0", {"--seed", "1"},
       "0 0 0 0 0 0", "650 653 700 20 712", "0 0 2460 0"},
      {"0 0 0 0 0 0", "650 653 700 20 712", "0 0 59400 0", {"--seed", "2"},
       "0 0 0 0 0 0", "650 653 700 20 712", "0 0 2700 0"},
      // The options are set into the stored ones as in the dialog.
      {"0 0 0 0 0 0", "999 1 2 150 712", "0 0 59400 0",
       {"--seed", "1", "--signalling", "light", "--no-tilting", "--dev-mode", "--timetable",
        "9.05"},
       "1 0 0 0 0 0", "651 653 700 100 711", "0 0 32700 0"},
  };
  for (const auto& c : cases) {
    TempWorkFolder folder;
    folder.Write("kvx10_2.cfg", Config(c.line5, c.line6, c.line7));
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--save", "--quiet", "--train", "T", "missing.csv"});
    RunCli(args);
    std::vector<std::string> lines = Lines(folder.Read("kvx10_2.cfg"));
    ASSERT_EQ(lines.size(), 8u) << c.line6;
    EXPECT_EQ(lines[4], c.saved5) << c.line6;
    EXPECT_EQ(lines[5], c.saved6) << c.line6;
    EXPECT_EQ(lines[6], c.saved7) << c.line6;
  }
}

// The drawn time becomes the first arrival, and the other times move with it. Seed 1 draws minute
// 41, so 8.00 becomes 0.4100, the departure at 8.01 becomes 0.4200 and station B's 8.05 becomes
// 0.4600. The stored 59400 plays no part.
TEST(CliRun, AStoredRandomTimetableIsDrawnAtEachRun) {
  struct Case {
    const char* seed;
    const char* route;
  };
  const Case cases[] = {
      {"1",
       "\r\nwith track\r\n0,.sta A;0.4100;0.4200;0;0,\r\n500,.sta B;0.4600;;0;0,\r\n"
       "route.developerid 58302697"},
      {"2",
       "\r\nwith track\r\n0,.sta A;0.4500;0.4600;0;0,\r\n500,.sta B;0.5000;;0;0,\r\n"
       "route.developerid 58302697"},
  };
  for (const Case& c : cases) {
    TempWorkFolder folder;
    folder.Write("kvx10_2.cfg", Config("0 0 0 0 0 0", "650 653 700 20 712", "0 0 59400 0"));
    folder.Write("line.csv", "With Track\r\n0, .Sta A;8.00;8.01;0;0\r\n500, .Sta B;8.05;;0;0\r\n");
    testing::CliResult r = RunCli(
        {"--quiet", "--seed", c.seed, "--train", "T", "--route-folder", folder.path(), "line.csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(folder.Read("kvxtemp.csv"), c.route) << c.seed;
  }
}

// The real-time start time at this moment: the clock's half minute, one minute on.
int RealTimeStartNow() {
  TimeOfDay now = LocalTimeOfDay();
  // The integer division rounds the seconds down to 0 or 30: 10:20:47 gives 37200 + 30 + 60 =
  // 37290, which is 10:21:30. The sum does not wrap at midnight, so 23:59:30 gives 86430.
  return now.hour * 3600 + now.minute * 60 + now.second / 30 * 30 + 60;
}

TEST(CliRun, AStoredRealTimeTimetableIsReadFromTheClock) {
  TempWorkFolder folder;
  folder.Write("kvx10_2.cfg", Config("0 0 0 0 0 0", "650 653 700 20 713", "0 0 100 0"));
  // Readings before and after enclose the run's own reading of the clock, so the saved time must
  // equal one of them. The stored 100 is far from a usual reading and shows whether it was
  // replaced.
  int before = RealTimeStartNow();
  RunCli({"--save", "--quiet", "--train", "T", "missing.csv"});
  int after = RealTimeStartNow();
  std::vector<std::string> lines = Lines(folder.Read("kvx10_2.cfg"));
  ASSERT_EQ(lines.size(), 8u);
  std::string saved = lines[6];
  // The clock may pass a half minute (or midnight) while the run reads it.
  EXPECT_TRUE(saved == "0 0 " + std::to_string(before) + " 0" ||
              saved == "0 0 " + std::to_string(after) + " 0")
      << saved << " " << before << " " << after;
}

TEST(CliOptions, TheRouteFolderOptionMovesTheOutputRoute) {
  TempWorkFolder folder;
  folder.Write("line.csv", "With Track\r\n0,\r\n100,\r\n");
  // Writing a file into out/ puts the folder in place before the run is pointed at it.
  folder.Write("out/.keep", "");
  testing::CliResult r =
      RunCli({"--quiet", "--train", "T", "--route-folder", folder.path() + "/out", "line.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(folder.Exists("out/kvxtemp.csv"));
}

// A route in a subfolder of the route folder: the output lies one folder up, and the picture and
// loading screen the route names beside itself are named from there, so the simulator finds them.
TEST(CliRun, TheRoutesOwnFilesAreFoundFromTheOutputsFolder) {
  TempWorkFolder folder;
  folder.Write("routes/line/line.csv",
               "With Route\r\n.Image pic.png\r\nRoute.LoadingScreen ..\\load.png\r\n"
               "With Track\r\n0,\r\n");
  testing::CliResult r = RunCli({"--quiet", "--train", "T", "--route-folder",
                                 JoinPath(folder.path(), "routes"), "routes/line/line.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The route lies in routes/line and the output in routes, so "line\" is put in front of both
  // names. The path is not shortened: "..\load.png" becomes "line\..\load.png".
  EXPECT_EQ(folder.Read("routes/kvxtemp.csv"),
            "\r\nwith route\r\n.Image line\\pic.png,\r\nRoute.LoadingScreen line\\..\\load.png,"
            "\r\nwith track\r\n0,\r\nroute.developerid 58302697");
}

// Each command line has a single fault: an unknown option, a bad or missing value, a wrong route
// extension, or no train or route. No a.csv exists in the folder, and a missing route would end
// with 1, so status 2 shows that the arguments are judged before the route is read.
TEST(CliUsage, UsageErrorsExitWithTwoAndOneLineReason) {
  const std::vector<std::vector<std::string>> cases = {
      {"--train", "T", "--frobnicate", "a.csv"},
      {"--train", "T", "--signalling", "loud", "a.csv"},
      {"--train", "T", "--adhesion", "a.csv"},
      {"--train", "T", "--alt-path-chance", "abc", "a.csv"},
      {"--train", "T", "--alt-path-chance", "2.5", "a.csv"},
      {"--train", "T", "--alt-path-trains", "keep", "a.csv"},
      {"--train", "T", "--timetable", "noon", "a.csv"},
      {"--train", "T", "--answer", "maybe", "a.csv"},
      {"--train", "T", "route.txt"},
      {"a.csv"},
      {"--train", "T"},
      {"--train", "T", "--signal-system", "NoSuchSystem", "a.csv"},
  };
  for (const auto& args : cases) {
    TempWorkFolder folder;
    testing::CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args.back() << ": " << r.err;
    std::vector<std::string> lines = Lines(r.err);
    // The first line gives the reason and the second points to --help.
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0].rfind("korvex-cli: ", 0), 0u) << r.err;
    EXPECT_NE(lines[1].find("--help"), std::string::npos);
    // Without the intermediate file, it is clear that the run stopped before processing began.
    EXPECT_FALSE(folder.Exists("kvx.tmp"));
  }
}

TEST(CliUsage, HelpNamesEveryOption) {
  testing::CliResult r = RunCli({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option :
       {"--train", "--chart", "--start", "--expand", "--route-folder", "--seed", "--signalling",
        "--adhesion", "--alt-path-chance", "--alt-path-trains", "--timetable", "--tilting",
        "--no-tilting", "--sig-distances", "--track-quality", "--station-wait", "--station-jam",
        "--starter-aspect", "--dev-mode", "--show-errors", "--ease-strictness", "--signal-system",
        "--answer", "--save", "--quiet", "--help", "--version"}) {
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
}

TEST(CliUsage, VersionPrintsTheProgramAndItsVersion) {
  testing::CliResult r = RunCli({"--version"});
  EXPECT_EQ(r.status, 0);
  // Only the start of the line is compared, so a new version number does not break the test.
  EXPECT_EQ(r.out.rfind("korvex-cli ", 0), 0u) << r.out;
}

// --quiet does not silence errors, and an unreadable route has its own status, 1, apart from the 2
// of a usage error.
TEST(CliRun, AMissingRouteExitsWithOneAndSaysSo) {
  TempWorkFolder folder;
  testing::CliResult r = RunCli({"--quiet", "--train", "T", "missing.csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Error: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.csv"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace korvex
