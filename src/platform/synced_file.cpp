#include "platform/synced_file.h"

#include "platform/file_faults.h"
#include "platform/files.h"

namespace korvex {

SyncedFile::SyncedFile() = default;
SyncedFile::~SyncedFile() = default;

// The open record is closed first, so that nothing holds it while it is replaced.
bool SyncedFile::Create(const std::string& path, std::string_view content) {
  handle_.reset();
  return WriteWholeFile(path, content) && Open(path);
}

bool SyncedFile::Open(const std::string& path) {
  handle_.reset();
  handle_ = OpenForWriting(path);
  path_ = path;
  return handle_ != nullptr;
}

bool SyncedFile::Overwrite(size_t offset, std::string_view text) {
  if (!handle_ || InjectedFault(FileChange::kWrite, path_)) return false;
  return WriteAndSync(*handle_, offset, text);
}

}  // namespace korvex
