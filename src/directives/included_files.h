#pragma once

#include <map>
#include <optional>
#include <string>

#include "directives/track_offset.h"

namespace korvex {

// A file that a route includes (#include or the simulator's $Include).
struct IncludedFile {
  std::string path;  // as found on disk
  bool found = false;
  std::string text;  // without a byte order mark, which marks its encoding and is no text of it
  std::optional<UnitOfLength> units;  // of the last UnitOfLength command in it
};

// The included files of a run by the path the route names them with, each read once: a file
// included at many places (or by itself, until a bound stops it) is not read from disk again
// each time.
class IncludedFiles {
 public:
  // The file at named (resolved without regard to letter case), read on its first use.
  const IncludedFile& Get(const std::string& named);

 private:
  std::map<std::string, IncludedFile> files_;
};

}  // namespace korvex
