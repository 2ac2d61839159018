#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvex {

struct FolderLock::Handle {
  explicit Handle(int descriptor) : fd(descriptor) {}
  ~Handle() { close(fd); }  // which releases the lock
  int fd;
};

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

// flock: the lock belongs to the open file, so the kernel drops it with the last descriptor,
// however the process ends. Opened without waiting, in case something else has the name.
FolderLock::Attempt FolderLock::TryLock(const std::string& path) {
  handle_.reset();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Attempt::kUnavailable;
  auto handle = std::make_unique<Handle>(fd);
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return Attempt::kUnavailable;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? Attempt::kHeldElsewhere : Attempt::kUnavailable;
  }
  handle_ = std::move(handle);
  return Attempt::kTaken;
}

}  // namespace korvex
