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
  // The open file as the system holds it. Each system's body (synced_file_posix.cpp,
  // synced_file_win32.cpp) defines it and the three things done to it: opening the regular file
  // at path for writing (null when it cannot), writing text from offset on and syncing it, and
  // closing it.
  struct Handle;
  struct HandleCloser {
    void operator()(Handle* handle) const;
  };
  using OwnedHandle = std::unique_ptr<Handle, HandleCloser>;
  static OwnedHandle OpenForWriting(const std::string& path);
  static bool WriteAndSync(Handle& handle, size_t offset, std::string_view text);

  OwnedHandle handle_;
  std::string path_;  // the open file's, as the fault hook is told it
};

}  // namespace korvex
