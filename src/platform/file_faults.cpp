#include "platform/file_faults.h"

namespace korvex {

namespace {
FileFault fileFault = nullptr;
}  // namespace

void SetFileFaultForTesting(FileFault fault) {
  fileFault = fault;
}

bool InjectedFault(FileChange change, const std::string& path) {
  return fileFault != nullptr && fileFault(change, path);
}

}  // namespace korvex
