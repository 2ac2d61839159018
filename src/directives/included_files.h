#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "directives/track_offset.h"

namespace korvex {

// A file that a route includes (#include or the simulator's $Include).
struct IncludedFile {
  std::string path;  // as found on disk
  bool found = false;
  bool exists = false;  // something has that name, found or not (a folder, a file not readable)
  std::string text;  // without a byte order mark, which marks its encoding and is no text of it
  std::optional<UnitOfLength> units;  // of the last UnitOfLength command in it
};

// The message for an included file that cannot be inserted (missing, or there but unreadable)
// by directive ("#include", "$Include").
std::string NotInsertedMessage(const char* directive, const IncludedFile& file);

// The included files of a run by the path the route names them with, each read once: a file
// included at many places (or by itself, until a bound stops it) is not read from disk again
// each time.
class IncludedFiles {
 public:
  // folder: the route's folder, which the files it includes are named relative to.
  explicit IncludedFiles(std::string folder) : folder_(std::move(folder)) {}

  // The file named so in a route text (relative to the route's folder, "\" read as the
  // separator; resolved without regard to letter case), read on its first use.
  const IncludedFile& Get(const std::string& named);

 private:
  std::string folder_;
  std::map<std::string, IncludedFile> files_;
};

}  // namespace korvex
