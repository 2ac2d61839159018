#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace korvex::testing {

struct CliResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs program with args in the current working folder, standard input empty.
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args);
// RunProgram for the korvex-cli of this build (KORVEX_CLI names another one).
CliResult RunCli(const std::vector<std::string>& args);
// RunProgram for the tests' build of korvex-cli that kills itself right after its renames-th
// rename (support/killing_cli.cpp).
CliResult RunKillingCli(long renames, const std::vector<std::string>& args);

// RunCli with a bound on the program's processor time: an input that makes it loop fails its
// test instead of hanging it.
CliResult BoundedRunCli(const std::vector<std::string>& args, unsigned cpuSeconds);

// The korvex-cli of this build; the environment variable KORVEX_CLI names another one.
std::string CliPath();

// Puts the stand-in simulator, a program that ends at once, at relative in the folder.
void InstallStandInSimulator(const TempWorkFolder& folder, const std::string& relative);

// The folder of the fixture routes (tests/e2e/fixtures).
std::string FixtureDir();

}  // namespace korvex::testing
