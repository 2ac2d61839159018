#pragma once

#include <string>

namespace korvex {

class FolderLock;

// Korvex's lock file in the working folder, created by its exact spelling and never deleted.
inline constexpr const char* kLockFile = "kvx.lock";
inline constexpr const char* kAlreadyRunning = "Korvex is already running in this folder.";
// How often, and how long apart, a run tries the lock before it gives up: about a second.
inline constexpr int kLockAttempts = 10;
inline constexpr int kLockPauseMilliseconds = 100;

// The working folder of the desktop application: current when it holds the configuration file,
// otherwise "korvex" in the desktop's data folder (datafolder, see DesktopDataFolder), so that
// the configuration, the signal systems and "sigswap.kvx" are found at every start.
std::string DesktopWorkingFolder(const std::string& current, const std::string& datafolder);

// Makes the desktop working folder current, creating it when missing. False, with the folder it
// wanted, when it could not be created or entered; the current folder then stays.
bool EnterDesktopWorkingFolder(std::string& folder);

// Takes the working folder (the current folder) for this process, so that no other Korvex
// changes its files, bitmaps and restore record at the same time: lock holds kLockFile's lock
// from then on. While another Korvex holds it, tries again for about a second; false, after
// telling the user kAlreadyRunning, when it is still held. A folder where no lock file can be
// made is used without one: no restore record could be written there either.
bool TakeWorkingFolder(FolderLock& lock);

// Tests put pause in place of the wait of kLockPauseMilliseconds between two attempts at the
// lock, so that they wait for nothing; nullptr restores the wait.
using LockPause = void (*)();
void SetLockPauseForTesting(LockPause pause);

// What the desktop application does first, before its window opens: enters its working folder
// (telling the user, with the folder, when it cannot, and staying in the current one then), takes
// it for the desktop's whole life (TakeWorkingFolder; false when another Korvex holds it, which
// the user has been told), and starts up as both programs do (StartUp).
bool StartUpDesktop(FolderLock& lock);

}  // namespace korvex
