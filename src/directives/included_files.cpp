#include "directives/included_files.h"

#include "core/buffered_file.h"
#include "core/byte_order_mark.h"
#include "platform/files.h"

namespace korvex {

const IncludedFile& IncludedFiles::Get(const std::string& named) {
  auto [entry, added] = files_.try_emplace(named);
  IncludedFile& file = entry->second;
  if (added) {
    file.path = ResolvePath(named);
    BufferedFile read(file.path, false);
    file.found = read.working();
    if (file.found) {
      file.text = read.text();
      file.text.erase(0, ByteOrderMarkLength(file.text));
      file.units = FindUnitOfLength(file.text);
    }
  }
  return file;
}

}  // namespace korvex
