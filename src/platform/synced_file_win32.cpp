#include "platform/synced_file.h"

#include "platform/windows_api.h"

#include "platform/wide_path_win32.h"

namespace korvex {

struct SyncedFile::Handle {
  HANDLE file;
};

void SyncedFile::HandleCloser::operator()(Handle* handle) const {
  CloseHandle(handle->file);
  delete handle;
}

// Others may still read the record, and it may be deleted or replaced while it is open.
SyncedFile::OwnedHandle SyncedFile::OpenForWriting(const std::string& path) {
  HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  OwnedHandle handle(new Handle{file});
  if (GetFileType(file) != FILE_TYPE_DISK) return nullptr;
  return handle;
}

// Written where the offset says, then FlushFileBuffers puts the bytes on the disk. The file's size
// and its entry in the folder do not change, so nothing else needs syncing.
bool SyncedFile::WriteAndSync(Handle& handle, size_t offset, std::string_view text) {
  while (!text.empty()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(static_cast<unsigned long long>(offset) >> 32);
    DWORD chunk = text.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(text.size());
    DWORD written = 0;
    if (!WriteFile(handle.file, text.data(), chunk, &written, &at) || written == 0) return false;
    text.remove_prefix(written);
    offset += written;
  }
  return FlushFileBuffers(handle.file) != 0;
}

}  // namespace korvex
