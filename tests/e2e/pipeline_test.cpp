// Whole routes through korvex-cli, whole outputs compared with the expected files beside the
// fixtures. KORVEX_UPDATE_EXPECTED=1 writes the expected files anew (then read them!).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/expected_files.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;
using testing::RunCli;
using testing::TempWorkFolder;

// Fixture routes are copied into a fresh working folder, run through korvex-cli, and the complete
// result is compared with an expected file or with a second run. PipelineFolder sets up the
// folder, and the parameterized test picks which result to compare: the output route, the chart or
// standard output. Fixed seeds make the random options repeatable, which whole-file comparison
// depends on. One further test hands the input and the output to the simulator's own parser, and
// is skipped where that parser or Mono is not installed.
fs::path PipelineFixtures() { return fs::path(testing::FixtureDir()) / "pipeline"; }

// A working folder with the fixture routes in routes/ and an empty route folder out/.
class PipelineFolder : public TempWorkFolder {
 public:
  // The base class makes the working folder, then the initializer of made_ creates routes/ and
  // out/, and only then does this body run, so the copies have somewhere to go.
  PipelineFolder() {
    for (const auto& entry : fs::directory_iterator(PipelineFixtures())) {
      // Expected files stay behind, so a run sees only routes and what belongs to them. The
      // listing does not descend, and copy_file throws on a folder, so the fixtures must lie flat.
      if (entry.path().extension() != ".expected") {
        fs::copy_file(entry.path(), fs::path(path()) / "routes" / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
      }
    }
  }

 private:
  // This member exists for its initializer, which runs before the constructor's body.
  // create_directories returns true only when it creates something, so out/ is made only if
  // routes/ was not there yet, as in a new folder.
  bool made_ = fs::create_directories(fs::path(path()) / "routes") &&
               fs::create_directories(fs::path(path()) / "out");
};

// The options are added to the fixed arguments of the test. The route is a file name within
// routes/, and expected is a file name among the fixtures.
struct PipelineCase {
  std::vector<std::string> options;
  const char* route;
  const char* output;  // "out" for the output route, "chart" for chart.html, "stdout"
  const char* expected;
};

class PipelineTest : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(PipelineTest, WholeOutputAsExpected) {
  const PipelineCase& c = GetParam();
  PipelineFolder folder;
  // The seed is fixed because some cases use random adhesion or a random timetable, whose output
  // would otherwise change from run to run.
  std::vector<std::string> args = {"--quiet", "--seed", "7", "--train", "Express",
                                   "--route-folder", folder.path() + "/out"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  args.push_back(std::string("routes/") + c.route);
  CliResult r = RunCli(args);
  ASSERT_EQ(r.status, 0) << r.err;
  // Comparing with a std::string compares the characters; two const char* would be compared by
  // address. Any value other than "out" and "chart" selects standard output.
  std::string output = c.output == std::string("out")     ? folder.Read("out/kvxtemp.csv")
                       : c.output == std::string("chart") ? folder.Read("chart.html")
                                                          : r.out;
  testing::ExpectMatchesExpected(output, (PipelineFixtures() / c.expected).string());
}

// Most cases run line.csv under different options, each against its own expected file, so a change
// in how that route is processed can show up in several of them. line.kvf runs with both answers,
// once to the output route and once expanded to standard output.
INSTANTIATE_TEST_SUITE_P(
    Routes, PipelineTest,
    ::testing::Values(
        PipelineCase{{}, "line.csv", "out", "line.csv.expected"},
        PipelineCase{{}, "line.rw", "out", "line.rw.expected"},
        PipelineCase{{}, "statements.csv", "out", "statements.csv.expected"},
        PipelineCase{{}, "statements.rw", "out", "statements.rw.expected"},
        PipelineCase{{}, "values.csv", "out", "values.csv.expected"},
        PipelineCase{{"--answer", "yes"}, "line.kvf", "out", "line.kvf.expected"},
        PipelineCase{{"--answer", "no", "--expand"}, "line.kvf", "stdout",
                     "line.kvf.expand.expected"},
        PipelineCase{{"--chart"}, "line.csv", "chart", "line.csv.chart.expected"},
        PipelineCase{{"--alt-path-chance", "100", "--alt-path-trains", "relocate",
                      "--signalling", "strong", "--adhesion", "random", "--tilting",
                      "--sig-distances", "--track-quality", "--station-wait", "--station-jam",
                      "--starter-aspect", "--timetable", "random"},
                     "line.csv", "out", "line.csv.options.expected"},
        PipelineCase{{"--alt-path-chance", "100", "--alt-path-trains", "remove"}, "line.csv",
                     "out", "line.csv.remove.expected"},
        PipelineCase{{"--alt-path-chance", "100", "--alt-path-trains", "leave"}, "line.csv",
                     "out", "line.csv.leave.expected"}));

// The simulator's own route comparison (routecheck-compare of ../shared/simparser beside the
// repository, or of $KORVEX_SIMPARSER) when it and the Mono runtime are there; empty otherwise.
std::string RouteComparison() {
  const char* given = std::getenv("KORVEX_SIMPARSER");
  const char* source = std::getenv("KORVEX_SOURCE_DIR");
  fs::path folder = given ? fs::path(given)
                          : fs::path(source ? source : ".") / ".." / "shared" / "simparser";
  fs::path compare = folder / "routecheck-compare";
  // The file is looked for first, so no shell is started where the parser is absent. A status
  // other than 0 from "command -v" means that mono is not on the path.
  if (!fs::exists(compare) || std::system("command -v mono >/dev/null 2>&1") != 0) return "";
  return compare.string();
}

// With every option off, the simulator reads the output as the route its author wrote.
TEST(PipelineValues, WithTheOptionsOffTheSimulatorReadsTheSameRoute) {
  const std::string compare = RouteComparison();
  if (compare.empty()) GTEST_SKIP() << "no simulator parser or Mono runtime";
  PipelineFolder folder;
  CliResult r = RunCli({"--quiet", "--train", "Express", "--route-folder", folder.path() + "/out",
                        "routes/values.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The quotes keep paths with spaces whole. The tool's output is discarded, so its exit status
  // alone decides, and a failure prints the command to be run by hand.
  const std::string command = "\"" + compare + "\" \"" + folder.path() + "/routes/values.csv\" \"" +
                              folder.path() + "/out/kvxtemp.csv\" --assume-assets >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Random adhesion and a chance of 50 leave choices to the random numbers. Each call has its own
// folder, so nothing is carried over from an earlier run.
std::string ProcessWithSeed(const std::string& seed) {
  PipelineFolder folder;
  CliResult r = RunCli({"--quiet", "--seed", seed, "--train", "Express", "--route-folder",
                        folder.path() + "/out", "--signalling", "strong", "--adhesion", "random",
                        "--alt-path-chance", "50", "--track-quality", "--station-wait",
                        "routes/line.csv"});
  // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is recorded
  // and the test goes on.
  EXPECT_EQ(r.status, 0) << r.err;
  return folder.Read("out/kvxtemp.csv");
}

TEST(PipelineSeeds, TheSameSeedGivesTheSameRouteAndAnotherSeedAnother) {
  std::string first = ProcessWithSeed("11");
  // Two runs that both wrote nothing would also compare equal, so the output must first be shown
  // to hold something.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, ProcessWithSeed("11"));
  EXPECT_NE(first, ProcessWithSeed("12"));
}

TEST(PipelineFiles, ARunLeavesItsIntermediateFileAndLogInTheWorkingFolder) {
  PipelineFolder folder;
  CliResult r = RunCli({"--quiet", "--train", "Express", "--route-folder", folder.path() + "/out",
                        "routes/line.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(folder.Exists("kvx.tmp"));
  EXPECT_TRUE(folder.Exists("log.txt"));
  // The output goes to out/ alone; the folder that holds the source route gets no copy.
  EXPECT_FALSE(folder.Exists("routes/kvxtemp.csv"));
}

}  // namespace
}  // namespace korvex
