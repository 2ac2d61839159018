#include "platform/terminal.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/windows_api.h"

namespace korvex {

namespace {

// Only a console has a console mode; the null device, which the C library's _isatty takes for a
// terminal, and files and pipes have none.
bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

}  // namespace

bool InputIsTerminal() {
  return IsConsole(STD_INPUT_HANDLE);
}

bool ErrorOutputIsTerminal() {
  return IsConsole(STD_ERROR_HANDLE);
}

void UseBinaryStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace korvex
