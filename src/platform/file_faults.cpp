#include "platform/file_faults.h"

#include <cstdlib>

namespace korvex {

namespace {
FileFault fileFault = nullptr;
}  // namespace

void SetFileFaultForTesting(FileFault fault) {
  fileFault = fault;
}

bool InjectedFault(FileChange change, const std::string& path, const std::string& target) {
  return fileFault != nullptr && fileFault(change, path, target);
}

bool KillDueAfterRename() {
  static const long limit = [] {
    const char* value = std::getenv("KORVEX_TEST_KILL_AFTER_RENAMES");
    return value ? std::atol(value) : 0L;
  }();
  static long renames = 0;
  return limit > 0 && ++renames == limit;
}

}  // namespace korvex
