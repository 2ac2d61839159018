/*
 * Locates the programs and fixtures the end-to-end tests use, from paths fixed at build time, and
 * hands the killing build to RunProgram.
 */
#include "support/cli_runner.h"

#include <cstdlib>
#include <filesystem>

namespace korvex::testing {

std::string CliPath() {
  const char* cli = std::getenv("KORVEX_CLI");
  return cli ? cli : KORVEX_CLI_PATH;
}

CliResult RunKillingCli(long renames, const std::vector<std::string>& args) {
  // The count goes ahead of the program's own arguments, so 3002 renames with "--quiet" gives
  // "3002" "--quiet".
  std::vector<std::string> killingArgs{std::to_string(renames)};
  killingArgs.insert(killingArgs.end(), args.begin(), args.end());
  return RunProgram(KORVEX_KILLING_CLI_PATH, killingArgs);
}

void InstallStandInSimulator(const TempWorkFolder& folder, const std::string& relative) {
  std::filesystem::path target = std::filesystem::path(folder.path()) / relative;
  // copy_file creates no missing folders.
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(KORVEX_STAND_IN_SIMULATOR_PATH, target,
                             std::filesystem::copy_options::overwrite_existing);
}

std::string FixtureDir() {
  return SourceDir() + "/tests/e2e/fixtures";
}

}  // namespace korvex::testing
