#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/file_faults.h"
#include "platform/paths.h"

namespace korvex {

namespace {

// An open descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now and reports whether every write reached the file.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool ReadAll(int fd, std::string& content) {
  content.clear();
  char chunk[65536];
  for (;;) {
    ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    content.append(chunk, static_cast<size_t>(got));
  }
}

// Opens a regular file for reading, and nothing else: a FIFO, a device or a socket would block
// the open or never end, so the name is checked first and opened without waiting, and what was
// opened is checked again (the name may have changed in between).
Descriptor OpenRegularFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return Descriptor(-1);
  Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.ok() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return Descriptor(-1);
  return fd;
}

// The permissions a newly created file gets under the current file-creation mask.
mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes content to a fresh temporary file in folder and returns its name, or "" on failure.
// The data is synced before the name is returned, so a rename over the target is durable.
std::string WriteTemporary(const std::string& folder, std::string_view content, mode_t mode) {
  std::string name = JoinPath(folder.empty() ? "." : folder, ".kvx-write-XXXXXX");
  Descriptor fd(mkstemp(name.data()));
  if (!fd.ok()) return "";
  bool written = fchmod(fd.get(), mode) == 0 &&
                 WriteAll(fd.get(), content.data(), content.size()) && fsync(fd.get()) == 0;
  if (!fd.Close() || !written) {
    unlink(name.c_str());
    return "";
  }
  return name;
}

// Makes the folder's entries (a file renamed into it) durable. A file system that cannot sync a
// folder keeps what it has.
void SyncFolder(const std::string& folder) {
  Descriptor fd(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.ok()) fsync(fd.get());
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
  auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return fold(x) == fold(y); });
}

// Moves a file to another file system: copy into the target folder, sync, rename over the target,
// sync the target folder, then delete the source. The target's entry is on the disk before the
// source goes, so that a crash in between leaves the file in one place or both, never in none.
bool MoveAcrossFileSystems(const std::string& from, const std::string& to) {
  std::string fromFolder = FolderOfPath(from);
  if (access(fromFolder.empty() ? "." : fromFolder.c_str(), W_OK) != 0) return false;
  struct stat info {};
  std::string content;
  {
    Descriptor in = OpenRegularFile(from);
    if (!in.ok() || fstat(in.get(), &info) != 0 || !ReadAll(in.get(), content)) return false;
  }
  std::string temporary = WriteTemporary(FolderOfPath(to), content, info.st_mode & 07777);
  if (temporary.empty()) return false;
  if (rename(temporary.c_str(), to.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOfPath(to));
  if (unlink(from.c_str()) != 0) {
    unlink(to.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& content, size_t spare) {
  Descriptor fd = OpenRegularFile(path);
  struct stat info {};
  if (!fd.ok() || fstat(fd.get(), &info) != 0) return false;
  content.reserve(static_cast<size_t>(info.st_size) + spare);
  return ReadAll(fd.get(), content);
}

bool ReadFileStart(const std::string& path, size_t count, std::string& content) {
  Descriptor fd = OpenRegularFile(path);
  if (!fd.ok()) return false;
  content.assign(count, '\0');
  size_t have = 0;
  while (have < count) {
    ssize_t got = read(fd.get(), content.data() + have, count - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  content.resize(have);
  return true;
}

bool WriteWholeFile(const std::string& path, std::string_view content) {
  if (InjectedFault(FileChange::kWrite, path)) return false;
  struct stat info {};
  mode_t mode = stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : NewFileMode();
  std::string temporary = WriteTemporary(FolderOfPath(path), content, mode);
  if (temporary.empty()) return false;
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOfPath(path));
  return true;
}

bool AppendToFile(const std::string& path, const std::string& text) {
  Descriptor fd(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
  if (!fd.ok()) return false;
  bool written = WriteAll(fd.get(), text.data(), text.size());
  return fd.Close() && written;
}

std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = opendir(path.c_str());
  if (!folder) return names;
  while (dirent* entry = readdir(folder)) names.emplace_back(entry->d_name);
  closedir(folder);
  return names;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return IsFolder(path);
}

bool FileIsReadable(const std::string& path) {
  return OpenRegularFile(path).ok();
}

bool PathExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  if (InjectedFault(FileChange::kRename, from, to)) return false;
  bool moved =
      rename(from.c_str(), to.c_str()) == 0 || (errno == EXDEV && MoveAcrossFileSystems(from, to));
  if (moved && KillDueAfterRename()) std::raise(SIGKILL);
  return moved;
}

bool RemoveFile(const std::string& path) {
  if (InjectedFault(FileChange::kRemove, path)) return false;
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  return unlink(path.c_str()) == 0;
}

std::string ResolvePath(const std::string& path) {
  if (path.empty() || PathExists(path)) return path;
  bool absolute = path.front() == kPathSeparator;
  std::string resolved = absolute ? std::string(1, kPathSeparator) : std::string();
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(kPathSeparator, start);
    if (end == std::string::npos) end = path.size();
    std::string segment = path.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    std::string exact = JoinPath(resolved, segment);
    if (!PathExists(exact)) {
      // The first match in byte order, so that the choice does not depend on the listing order.
      std::vector<std::string> names = ListFolder(resolved.empty() ? "." : resolved);
      std::sort(names.begin(), names.end());
      auto match = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
        return SameIgnoringAsciiCase(name, segment);
      });
      if (match == names.end()) return path;
      exact = JoinPath(resolved, *match);
    }
    resolved = exact;
  }
  if (path.back() == kPathSeparator && resolved.back() != kPathSeparator)
    resolved += kPathSeparator;
  return resolved;
}

}  // namespace korvex
