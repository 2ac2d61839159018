#include "platform/terminal.h"

#include <unistd.h>

namespace korvex {

bool InputIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

bool ErrorOutputIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

// The standard streams carry bytes as written already.
void UseBinaryStandardStreams() {}

}  // namespace korvex
