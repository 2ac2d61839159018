/*
 * Runs the start of the desktop application in a fixed order: choose and enter the working folder,
 * lock it, then call StartUp. The lock goes by the relative name kLockFile, so the folder has to
 * be entered first; locking earlier would take the file of another folder.
 */
#include "shell/working_folder.h"

#include <chrono>
#include <thread>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/paths.h"
#include "platform/user_folders.h"
#include "shell/processing_run.h"

namespace korvex {

namespace {
LockPause lockPause = nullptr;
}  // namespace

std::string DesktopWorkingFolder(const std::string& current, const std::string& datafolder) {
  if (FileIsReadable(JoinPath(current, kConfigFile))) return current;
  return JoinPath(datafolder, "korvex");
}

bool EnterDesktopWorkingFolder(std::string& folder) {
  std::string current = CurrentFolder();
  folder = DesktopWorkingFolder(current, DesktopDataFolder());
  if (folder == current) return true;
  return CreateFolders(folder) && EnterFolder(folder);
}

bool TakeWorkingFolder(FolderLock& lock) {
  for (int attempt = 1;; ++attempt) {
    if (lock.TryLock(kLockFile) != FolderLock::Attempt::kHeldElsewhere) return true;
    // Leaves before the pause, so 10 attempts have 9 pauses between them, 900 ms in all.
    if (attempt == kLockAttempts) break;
    if (lockPause) {
      lockPause();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kLockPauseMilliseconds));
    }
  }
  ErrorMessage(kAlreadyRunning);
  return false;
}

void SetLockPauseForTesting(LockPause pause) {
  lockPause = pause;
}

bool StartUpDesktop(FolderLock& lock) {
  std::string folder;
  // A failure is reported but not fatal: the lock is then taken in the folder that stayed current.
  if (!EnterDesktopWorkingFolder(folder)) {
    ErrorMessage("Could not use the working folder:", folder);
  }
  if (!TakeWorkingFolder(lock)) return false;
  StartUp();
  return true;
}

}  // namespace korvex
