/*
 * Resolves a named file against the route's folder, reads it at most once and hands out the stored
 * record from then on.
 */
#include "directives/included_files.h"

#include "core/buffered_file.h"
#include "core/byte_order_mark.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

std::string NotInsertedMessage(const char* directive, const IncludedFile& file) {
  return Format(
      file.exists ? "%s command, the file cannot be read." : "%s command, file not found.",
      directive);
}

const IncludedFile& IncludedFiles::Get(const std::string& named) {
  const std::string path = JoinPath(folder_, RouteTextToPath(named));
  // The key is the path before ResolvePath, so spellings that still differ here get entries of
  // their own. A failed read is stored too and not tried again.
  auto [entry, added] = files_.try_emplace(path);
  IncludedFile& file = entry->second;
  if (added) {
    file.path = ResolvePath(path);
    BufferedFile read(file.path, false);
    file.found = read.working();
    file.exists = file.found || PathExists(file.path);
    if (file.found) {
      file.text = read.text();
      file.text.erase(0, ByteOrderMarkLength(file.text));
      file.units = FindUnitOfLength(file.text);
    }
  }
  return file;
}

}  // namespace korvex
