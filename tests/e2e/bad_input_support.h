#pragma once

// What the tests of korvex-cli over bad input share: a case, the run that checks it, and the
// helpers that write their inputs and spell their messages.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace korvex::testing {

// Far more processor time than any of these runs needs, also under the sanitizers.
inline constexpr unsigned kCpuSecondsPerRun = 120;

// The output route of a case's run, relative to its working folder.
inline constexpr const char* kOutput = "out/kvxtemp.csv";

// Every entry below the folder: a file's content, a link's target, "folder" or "special file".
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const std::string& root);

// A run of korvex-cli over bad input, in a working folder with the empty folders route/ and out/.
struct BadInputCase {
  const char* name;
  std::function<void(const TempWorkFolder&)> setup;
  std::vector<std::string> args;  // after the common ones; the route comes last
  int status;
  std::string err = "";  // standard error exactly; "{dir}" stands for the working folder
  // Files the run writes or replaces (they must exist afterwards), relative to the folder.
  std::vector<std::string> produced = {};
  // Other entries the run changes: the content it leaves, or nullopt for removed.
  std::map<std::string, std::optional<std::string>> changed = {};
  // Texts the output route must hold, and texts it must not.
  std::vector<std::string> outputHas = {};
  std::vector<std::string> outputLacks = {};
};

// Runs korvex-cli on the case's input in a fresh working folder, quietly with the seed 1, the
// train "T" and the route folder out/ (unless the case names another), and checks its exit
// status, its standard error, the output route's texts and that no file but its own outputs and
// the log and lock files was changed, lost or left behind.
void CheckBadInput(const BadInputCase& c);

// A path as korvex-cli writes it: "/" between folders is this system's separator.
std::string Native(std::string path);

// A message of korvex-cli on standard error; detail is a path, written with "/".
std::string Error(const std::string& message, const std::string& detail);

// What follows the message of a fault that the pre-pass or the interpreter met.
extern const std::string kPreprocessingFailed;

void Write(const TempWorkFolder& folder, const std::string& name, const std::string& content);

// Bytes 1 to 255 in the order of a fixed linear congruential sequence: a binary file without
// the zero byte, which would end the text at once.
std::string BinaryBytes(size_t count);

}  // namespace korvex::testing
