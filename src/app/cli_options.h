#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvex {

// The command line of korvex-cli, as given. Options left out keep the configured settings.
struct CliOptions {
  std::string route;
  std::optional<std::string> train;
  std::optional<std::string> routeFolder;
  std::optional<unsigned> seed;
  std::optional<int> signalling;     // radio-button number
  std::optional<int> adhesion;       // radio-button number
  std::optional<int> altPathChance;  // the chance box's number, clamped when it is taken over
  std::optional<int> altPathTrains;  // radio-button number
  std::optional<std::string> timetable;
  std::optional<std::string> signalSystem;
  std::optional<std::string> answer;  // "yes" or "no"
  // The on/off options, in the order of kSwitchNames; -1 when not given.
  std::vector<int> switches;
  bool chart = false;
  bool start = false;
  bool expand = false;
  bool save = false;
  bool quiet = false;
};

// Parses the command line. Returns -1 when the run should go on; otherwise the exit status,
// after --help or --version was printed (0) or a usage error was reported on standard error (2).
int ParseCli(int argc, char** argv, CliOptions& options);

// Sets the route and the train into global, then takes the options over as the options dialog
// does when it is left for a processing run: the dialog's form opens on the stored settings, the
// command line's options are set into it, and the form is taken over (a "Randomize" start time
// is drawn, a "Real-time" one read from the clock). Nothing is saved. False with a one-line
// reason when an option does not fit what is installed (an unknown signal system).
bool ApplyCliOptions(const CliOptions& options, std::string& reason);

// Writes a usage error: the reason and a hint to --help.
int UsageError(const std::string& reason);

}  // namespace korvex
