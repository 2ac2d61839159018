/*
 * Holds a record's file descriptor on POSIX systems and writes through it at given offsets,
 * reporting success only after the data is synced.
 */
#include "platform/synced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvex {

struct SyncedFile::Handle {
  int fd;
};

void SyncedFile::HandleCloser::operator()(Handle* handle) const {
  close(handle->fd);
  delete handle;
}

SyncedFile::OwnedHandle SyncedFile::OpenForWriting(const std::string& path) {
  // O_NONBLOCK keeps the open from waiting on a FIFO that has no reader.
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return nullptr;
  // Owned before the checks, so that the early return below closes the descriptor.
  OwnedHandle handle(new Handle{fd});
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  return handle;
}

bool SyncedFile::WriteAndSync(Handle& handle, size_t offset, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = pwrite(handle.fd, text.data(), text.size(), static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may be partial; the next pass continues after the bytes already written.
    text.remove_prefix(static_cast<size_t>(written));
    offset += static_cast<size_t>(written);
  }
  return fdatasync(handle.fd) == 0;
}

}  // namespace korvex
