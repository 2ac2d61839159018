#include "support/cli_runner.h"

#include <cstdlib>

#include "support/temp_folder.h"

namespace korvex::testing {

std::string CliPath() {
  const char* cli = std::getenv("KORVEX_CLI");
  return cli ? cli : KORVEX_CLI_PATH;
}

std::string FixtureDir() {
  return SourceDir() + "/tests/e2e/fixtures";
}

}  // namespace korvex::testing
