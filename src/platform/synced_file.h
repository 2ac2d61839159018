#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvex {

// A record that must survive a kill or a power cut at any moment: written whole once, then
// changed in place, each change on the disk before the call returns. A change in place keeps the
// file's size, so it needs no more room on the disk than the file already has.
class SyncedFile {
 public:
  SyncedFile();
  ~SyncedFile();
  SyncedFile(const SyncedFile&) = delete;
  SyncedFile& operator=(const SyncedFile&) = delete;

  // Writes content as the whole file at path (as WriteWholeFile does) and keeps it open for
  // Overwrite. False when it could not be written; path is then untouched.
  bool Create(const std::string& path, std::string_view content);
  // Opens the regular file at path for Overwrite. False when it cannot be opened for writing.
  bool Open(const std::string& path);
  // Writes text over the file's bytes from offset on and syncs them. False when the file is not
  // open or the bytes could not be written and synced.
  bool Overwrite(size_t offset, std::string_view text);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace korvex
