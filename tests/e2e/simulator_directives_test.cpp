// The simulator's own $Include and $If/$Else/$EndIf, carried out by korvex-cli --expand on the
// fixture routes under tests/e2e/fixtures/simulator_directives (their included files in included/,
// named with "\" and in other letter cases). KORVEX_UPDATE_EXPECTED=1 writes the expected files
// anew (then read them!).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/expected_files.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;
using testing::ExpectMatchesExpected;
using testing::RunCli;
using testing::TempWorkFolder;

fs::path Fixtures() {
  return fs::path(testing::FixtureDir()) / "simulator_directives";
}

// A working folder with the fixture routes and their included files in routes/.
class DirectivesFolder : public TempWorkFolder {
 public:
  DirectivesFolder() {
    fs::copy(Fixtures(), fs::path(path()) / "routes", fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(fs::path(path()) / "routes")) {
      if (entry.path().extension() == ".expected") fs::remove(entry.path());
    }
  }
};

std::string Expand(const std::string& route, const std::string& seed) {
  CliResult r = RunCli({"--quiet", "--seed", seed, "--expand", "routes/" + route});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  return r.out;
}

std::string Expected(const std::string& name) {
  return (Fixtures() / name).string();
}

TEST(SimulatorDirectives, IncludesAndConditionsAreCarriedOut) {
  DirectivesFolder folder;
  ExpectMatchesExpected(Expand("includes.csv", "7"), Expected("includes.csv.expand.expected"));
}

TEST(SimulatorDirectives, TheSeedDrawsTheChoices) {
  DirectivesFolder folder;
  const std::string first = Expand("choices.csv", "7");
  ExpectMatchesExpected(first, Expected("choices.csv.expand.expected"));
  EXPECT_EQ(Expand("choices.csv", "7"), first);
  bool left = false;
  bool right = false;
  for (int seed = 1; seed <= 8; ++seed) {
    const std::string out = Expand("choices.csv", std::to_string(seed));
    left = left || out.find("100, .Limit 30") != std::string::npos;
    right = right || out.find("100, .Limit 80") != std::string::npos;
  }
  EXPECT_TRUE(left && right);
}

// The simulator's own parser reads the expanded route as the same route as the original with
// its included files, when the parser and the Mono runtime are there.
TEST(SimulatorDirectives, TheExpandedRouteIsTheSameRouteToTheSimulator) {
  const char* configured = std::getenv("KORVEX_SIMPARSER");
  const fs::path simparser =
      configured ? fs::path(configured) : fs::path(testing::SourceDir()) / "../shared/simparser";
  const fs::path compare = simparser / "routecheck-compare";
  if (!fs::exists(compare) || std::system("command -v mono >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no simparser or Mono runtime";
  }
  DirectivesFolder folder;
  std::ofstream("expanded.csv", std::ios::binary) << Expand("includes.csv", "7");
  const std::string command = "'" + compare.string() + "' routes/includes.csv expanded.csv " +
                              "--assume-assets >compare.txt 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << folder.Read("compare.txt");
}

}  // namespace
}  // namespace korvex
