// korvex-cli as the kill tests run it: "korvex_killing_cli N ARGS..." runs korvex-cli with ARGS
// and kills itself right after its Nth rename, as a kill -9 at that moment would end it.

#include <cstdlib>
#include <vector>

#include "app/cli_run.h"
#include "platform/file_faults.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  korvex::SetKillAfterRenamesForTesting(std::atol(argv[1]));
  std::vector<char*> args(argv, argv + argc + 1);  // with argv's closing null
  args.erase(args.begin() + 1);
  return korvex::RunCommandLine(argc - 1, args.data());
}
