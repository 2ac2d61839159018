// The fixture routes whose statements the route reader reads as the simulator does, checked with
// the simulator's own parser: with every starting option off, the output route is the same route
// to the simulator as the fixture (tests/realroutes/route_equivalence.sh). Skipped where the
// parser or the Mono runtime is not at hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/cli_runner.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

// The simulator's parser: KORVEX_SIMPARSER, or the shared folder beside the repository.
fs::path Simparser() {
  const char* simparser = std::getenv("KORVEX_SIMPARSER");
  return simparser ? fs::path(simparser)
                   : fs::path(testing::SourceDir()) / ".." / "shared" / "simparser";
}

bool MonoIsThere() {
  return std::system("command -v mono >/dev/null 2>&1") == 0;
}

TEST(SimulatorReading, TheOutputIsTheSameRouteToTheSimulator) {
  if (!fs::exists(Simparser() / "routecheck") || !MonoIsThere()) {
    GTEST_SKIP() << "no simulator parser or Mono runtime";
  }
  testing::ScopedEnvironment cli("KORVEX_CLI", testing::CliPath().c_str());
  const fs::path fixtures = fs::path(testing::FixtureDir()) / "pipeline";
  const testing::CliResult r = testing::RunProgram(
      testing::SourceDir() + "/tests/realroutes/route_equivalence.sh",
      {"--off", (fixtures / "statements.csv").string(), (fixtures / "statements.rw").string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
}  // namespace korvex
