/*
 * Holds the fault hook and the rename countdown that tests set, and answers from them.
 */
#include "platform/file_faults.h"

namespace korvex {

namespace {
FileFault fileFault = nullptr;
long killAfterRenames = 0;
long renamesSoFar = 0;
}  // namespace

void SetFileFaultForTesting(FileFault fault) {
  fileFault = fault;
}

bool InjectedFault(FileChange change, const std::string& path, const std::string& target) {
  return fileFault != nullptr && fileFault(change, path, target);
}

void SetKillAfterRenamesForTesting(long renames) {
  killAfterRenames = renames;
  renamesSoFar = 0;
}

bool KillDueAfterRename() {
  // Each call counts while a limit is set: with 3, only the third returns true.
  return killAfterRenames > 0 && ++renamesSoFar == killAfterRenames;
}

}  // namespace korvex
