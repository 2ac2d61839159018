// korvex-cli's contract: options into the settings, usage errors, help and version.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
    args.insert(args.end(), {"--save", "--quiet", "--train", "T", "missing.csv"});
    RunCli(args);
    std::vector<std::string> lines = Lines(folder.Read("kvx10_2.cfg"));
    ASSERT_EQ(lines.size(), 8u) << c.line6;
    EXPECT_EQ(lines[4], c.line5);
    EXPECT_EQ(lines[5], c.line6);
    EXPECT_EQ(lines[6], c.line7);
    EXPECT_EQ(lines[7], "BVE Default");
  }
}

TEST(CliOptions, TheRouteFolderOptionMovesTheOutputRoute) {
  TempWorkFolder folder;
  folder.Write("line.csv", "With Track\r\n0,\r\n100,\r\n");
  folder.Write("out/.keep", "");
  testing::CliResult r =
      RunCli({"--quiet", "--train", "T", "--route-folder", folder.path() + "/out", "line.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(folder.Exists("out/kvxtemp.csv"));
}

// Taken whole: cut to 260 characters, this route folder would name another one that exists.
TEST(CliOptions, ALongRouteFolderInTheConfigurationIsTakenWhole) {
  TempWorkFolder folder;
  const std::string whole = "out/" + std::string(250, 'a') + "/" + std::string(20, 'b');
  const std::string cut = whole.substr(0, 260);
  folder.Write(whole + "/.keep", "");
  folder.Write(cut + "/.keep", "");
  folder.Write("kvx10_2.cfg", "bve\r\n" + whole + "\r\ntrain\r\nbve.exe\r\n");
  folder.Write("line.csv", "With Track\r\n0,\r\n100,\r\n");
  testing::CliResult r = RunCli({"--quiet", "--train", "T", "line.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(folder.Exists(whole + "/kvxtemp.csv"));
  EXPECT_FALSE(folder.Exists(cut + "/kvxtemp.csv"));
}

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
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0].rfind("korvex-cli: ", 0), 0u) << r.err;
    EXPECT_NE(lines[1].find("--help"), std::string::npos);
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
  EXPECT_EQ(r.out.rfind("korvex-cli ", 0), 0u) << r.out;
}

TEST(CliRun, AMissingRouteExitsWithOneAndSaysSo) {
  TempWorkFolder folder;
  testing::CliResult r = RunCli({"--quiet", "--train", "T", "missing.csv"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Error: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.csv"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace korvex
