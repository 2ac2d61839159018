#include "platform/folder_lock.h"

#include "platform/windows_api.h"

#include "platform/wide_path_win32.h"

namespace korvex {

namespace {

// The lock covers one byte far past the end of the (empty) lock file, so that it never keeps
// anyone from reading the file itself.
constexpr DWORD kLockedByteHigh = 0x7FFFFFFF;

}  // namespace

struct FolderLock::Handle {
  explicit Handle(HANDLE opened) : file(opened) {}
  ~Handle() { CloseHandle(file); }  // which releases the lock
  HANDLE file;
};

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

// LockFileEx: the lock belongs to the open handle, a second handle (in this process or another)
// is refused it, and the system releases it when the handle is closed, which it does itself when
// the process ends in any way. Others may read the file meanwhile, but not delete it.
FolderLock::Attempt FolderLock::TryLock(const std::string& path) {
  handle_.reset();
  std::wstring name = WidePath(path);
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // A lock file that is there but read-only still locks.
    file = CreateFileW(name.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) return Attempt::kUnavailable;
  auto handle = std::make_unique<Handle>(file);
  if (GetFileType(file) != FILE_TYPE_DISK) return Attempt::kUnavailable;
  OVERLAPPED at{};
  at.OffsetHigh = kLockedByteHigh;
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
    return GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::kHeldElsewhere : Attempt::kUnavailable;
  }
  handle_ = std::move(handle);
  return Attempt::kTaken;
}

}  // namespace korvex
