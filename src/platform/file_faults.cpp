#include "platform/file_faults.h"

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

}  // namespace korvex
