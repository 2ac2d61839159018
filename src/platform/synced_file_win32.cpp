#include "platform/synced_file.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX  // MinGW's C++ library defines it in its first header
#define NOMINMAX
#endif
#include <windows.h>

#include <utility>

#include "platform/file_faults.h"
#include "platform/files.h"
#include "platform/wide_path_win32.h"

namespace korvex {

struct SyncedFile::Handle {
  Handle(HANDLE opened, std::string name) : file(opened), path(std::move(name)) {}
  ~Handle() { CloseHandle(file); }
  HANDLE file;
  std::string path;
};

SyncedFile::SyncedFile() = default;
SyncedFile::~SyncedFile() = default;

// The open record is closed first, so that nothing holds it while it is replaced.
bool SyncedFile::Create(const std::string& path, std::string_view content) {
  handle_.reset();
  return WriteWholeFile(path, content) && Open(path);
}

// Others may still read the record, and it may be deleted or replaced while it is open.
bool SyncedFile::Open(const std::string& path) {
  handle_.reset();
  HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  auto handle = std::make_unique<Handle>(file, path);
  if (GetFileType(file) != FILE_TYPE_DISK) return false;
  handle_ = std::move(handle);
  return true;
}

// Written where the offset says, then FlushFileBuffers puts the bytes on the disk. The file's size
// and its entry in the folder do not change, so nothing else needs syncing.
bool SyncedFile::Overwrite(size_t offset, std::string_view text) {
  if (!handle_ || InjectedFault(FileChange::kWrite, handle_->path)) return false;
  while (!text.empty()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
    DWORD chunk = text.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(text.size());
    DWORD written = 0;
    if (!WriteFile(handle_->file, text.data(), chunk, &written, &at) || written == 0) return false;
    text.remove_prefix(written);
    offset += written;
  }
  return FlushFileBuffers(handle_->file) != 0;
}

}  // namespace korvex
