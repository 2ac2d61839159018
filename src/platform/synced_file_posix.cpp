#include "platform/synced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_faults.h"
#include "platform/files.h"

namespace korvex {

struct SyncedFile::Handle {
  explicit Handle(int descriptor, std::string name) : fd(descriptor), path(std::move(name)) {}
  ~Handle() { close(fd); }
  int fd;
  std::string path;
};

SyncedFile::SyncedFile() = default;
SyncedFile::~SyncedFile() = default;

bool SyncedFile::Create(const std::string& path, std::string_view content) {
  handle_.reset();
  return WriteWholeFile(path, content) && Open(path);
}

bool SyncedFile::Open(const std::string& path) {
  handle_.reset();
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  handle_ = std::make_unique<Handle>(fd, path);
  return true;
}

bool SyncedFile::Overwrite(size_t offset, std::string_view text) {
  if (!handle_ || InjectedFault(FileChange::kWrite, handle_->path)) return false;
  while (!text.empty()) {
    ssize_t written = pwrite(handle_->fd, text.data(), text.size(), static_cast<off_t>(offset));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(written));
    offset += static_cast<size_t>(written);
  }
  return fdatasync(handle_->fd) == 0;
}

}  // namespace korvex
