#pragma once

namespace korvex {

// The whole of korvex-cli: parses the command line (argv[0] the program), takes the working
// folder, runs and reports as described in --help. Returns the exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace korvex
