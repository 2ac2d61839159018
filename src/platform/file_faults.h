#pragma once

#include <string>

namespace korvex {

// The changes the platform makes to files, as a fault hook sees them.
enum class FileChange { kRename, kWrite, kRemove };

// Tests make changes to files fail on purpose, as a full disk, a file in use or a process killed
// at that moment would: fault is asked before every rename, whole-file write, in-place write and
// removal that the platform makes, with the file's path (and for a rename the new name as target,
// else ""), and when it returns true that change fails without touching anything. nullptr: no
// faults.
using FileFault = bool (*)(FileChange change, const std::string& path, const std::string& target);
void SetFileFaultForTesting(FileFault fault);

// Whether the change is to fail; always false without a fault hook. Asked by the platform's
// bodies only.
bool InjectedFault(FileChange change, const std::string& path, const std::string& target = "");

// End-to-end tests have the process killed for real right after its Nth rename from the call on
// (0: never), to show that a kill at that moment of a bitmap exchange loses nothing; only the
// tests' build of korvex-cli sets it. Asked by the platform's bodies after each rename that
// succeeded: true when it was the Nth, and the body then ends the process at once, as a kill does.
void SetKillAfterRenamesForTesting(long renames);
bool KillDueAfterRename();

}  // namespace korvex
