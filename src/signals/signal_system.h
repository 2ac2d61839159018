#pragma once

#include <string>
#include <vector>

namespace korvex {

// The definition file in every signal-system folder.
inline constexpr const char* kSignalSystemFile = "sigsys.txt";
// The room of the description text the options dialog shows, terminator counted.
inline constexpr size_t kSignalSystemInfoSize = 512;

// The installed signal systems, in the order of the working folder's listing. selected is the
// index in names of the one called sigsys.name (the last when several are), or -1: the options
// dialog then keeps "BVE Default", which it lists before these.
struct SignalSystemList {
  std::vector<std::string> names;
  int selected = -1;
};

// Every folder of the working folder whose name has at most 15 characters and which holds a
// readable definition file is a signal system, called by the first line of that file.
SignalSystemList FillSignalSystemsList();

// sigsys.folder becomes the folder of the last system called sigsys.name exactly; it keeps its
// text when none is.
void GetSigsysFolder();

// For a run that launches the simulator: with a custom system chosen, reads its definition and
// engages its bitmaps; with "BVE Default", gives the simulator its own bitmaps back first. False
// when the simulator must not be started: the bitmaps could not be engaged with a restore record
// (SwapSignalFiles).
bool LoadSignalSystem();

// Reads the chosen custom system's signal, relay and speed texts into sigsys without exchanging
// any bitmap. False when no custom system is chosen, or when its definition file cannot be read
// (the user is told; the three texts are then empty). A definition without a signal template is
// read, and the user told that the route gets no signals.
bool ReadSignalSystemDefinition();

// The description of the systems called name (case-sensitive): the lines after each definition
// file's name line up to "#end#", at most kSignalSystemInfoSize - 1 characters with line feeds as
// line ends. The caller turns them into display text.
std::string GetSignalSystemInfo(const std::string& name);

}  // namespace korvex
