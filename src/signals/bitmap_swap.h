#pragma once

#include <string>

namespace korvex {

// Korvex's own files in the working folder, created and deleted by their exact spelling.
inline constexpr const char* kTempSwapFile = "tempswap.bmp";
// Names the folder of the engaged system; while an exchange is incomplete, also the bitmaps that
// are still exchanged, one a line after the folder name.
inline constexpr const char* kRestoreFile = "sigswap.kvx";

// Engages the bitmaps of the system in sigsys: every "signal..." and "relay..." file of its
// folder that has a twin in the simulator folder changes places with it. The default bitmaps are
// restored first, and nothing is engaged while that restore is incomplete.
void SwapSignalFiles();

// Gives the simulator its own bitmaps back when a system is engaged. A restore that could not
// exchange every bitmap keeps the restore file, naming the ones still to be exchanged.
void RestoreDefaultSignals();

// How one file is moved in an exchange: RenameFile, or (for tests that make a move fail on
// purpose) the given mover; nullptr puts RenameFile back.
using FileMover = bool (*)(const std::string& from, const std::string& to);
void SetSignalFileMover(FileMover mover);

}  // namespace korvex
