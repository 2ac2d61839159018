// korvex-cli: the processing run of the desktop application without a window.

#include "app/cli_run.h"

int main(int argc, char** argv) {
  return korvex::RunCommandLine(argc, argv);
}
