#include "platform/files.h"

#include <algorithm>

#include "platform/windows_api.h"

#include "platform/file_faults.h"
#include "platform/paths.h"
#include "platform/wide_path_win32.h"

namespace korvex {

namespace {

// An open file handle that closes itself.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (ok()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now and reports whether it succeeded.
  bool Close() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Opens an existing file for reading, as other programs may be reading or writing it too.
HANDLE OpenForReading(const std::string& path) {
  return CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A file on a disk: never a folder (which CreateFileW does not open without asking), never a
// device such as "con" or "nul", nor a pipe. Opening those does not wait; reading them could, so
// what was opened is checked before anything is read.
bool IsDiskFile(HANDLE handle) {
  return GetFileType(handle) == FILE_TYPE_DISK;
}

bool WriteAll(HANDLE handle, const char* data, size_t size) {
  while (size > 0) {
    DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(handle, data, chunk, &written, nullptr)) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool ReadAll(HANDLE handle, std::string& content) {
  content.clear();
  char chunk[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, chunk, sizeof chunk, &got, nullptr)) return false;
    if (got == 0) return true;
    content.append(chunk, got);
  }
}

// Writes content to a fresh file beside path and returns its name, or "" on failure. The data is
// on the disk before the name is returned, so a rename over the target is durable.
std::string WriteTemporary(const std::string& path, std::string_view content) {
  std::string prefix =
      JoinPath(FolderOfPath(path), ".kvx-write-" + std::to_string(GetCurrentProcessId()) + "-");
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix + std::to_string(GetTickCount64() + attempt);
    Handle file(CreateFileW(WidePath(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.ok()) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return "";
    }
    bool written =
        WriteAll(file.get(), content.data(), content.size()) && FlushFileBuffers(file.get()) != 0;
    if (!file.Close() || !written) {
      DeleteFileW(WidePath(name).c_str());
      return "";
    }
    return name;
  }
  return "";
}

// How a test's kill after a rename ends the process: at once, with a status in the range that
// Windows gives a crash, so that nothing takes it for a normal end.
constexpr UINT kKilledStatus = 0xC0000000u;

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& content, size_t spare) {
  Handle file(OpenForReading(path));
  LARGE_INTEGER size{};
  if (!file.ok() || !IsDiskFile(file.get()) || !GetFileSizeEx(file.get(), &size)) return false;
  content.reserve(static_cast<size_t>(size.QuadPart) + spare);
  return ReadAll(file.get(), content);
}

bool ReadFileStart(const std::string& path, size_t count, std::string& content) {
  Handle file(OpenForReading(path));
  if (!file.ok() || !IsDiskFile(file.get())) return false;
  content.assign(count, '\0');
  size_t have = 0;
  while (have < count) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(count - have, 1u << 20));
    if (!ReadFile(file.get(), content.data() + have, want, &got, nullptr)) return false;
    if (got == 0) break;
    have += got;
  }
  content.resize(have);
  return true;
}

// The folder's entry needs no sync of its own here: MoveFileExW's write-through returns only when
// the rename is on the disk.
bool WriteWholeFile(const std::string& path, std::string_view content) {
  if (InjectedFault(FileChange::kWrite, path)) return false;
  std::string temporary = WriteTemporary(path, content);
  if (temporary.empty()) return false;
  if (!MoveFileExW(WidePath(temporary).c_str(), WidePath(path).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(WidePath(temporary).c_str());
    return false;
  }
  return true;
}

bool AppendToFile(const std::string& path, const std::string& text) {
  Handle file(CreateFileW(WidePath(path).c_str(), FILE_APPEND_DATA,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return false;
  bool written = WriteAll(file.get(), text.data(), text.size());
  return file.Close() && written;
}

// A name the ANSI code page cannot hold is left out: Korvex could not open it by that name.
std::vector<std::string> ListFolder(const std::string& path) {
  std::vector<std::string> names;
  if (path.empty()) return names;
  std::string pattern = path;
  if (pattern.back() != '\\' && pattern.back() != '/') pattern += kPathSeparator;
  pattern += '*';
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileExW(WidePath(pattern).c_str(), FindExInfoBasic, &entry,
                                   FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name;
    if (NarrowPath(entry.cFileName, name)) names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolders(const std::string& path) {
  if (path.empty() || IsFolder(path)) return !path.empty();
  // The folders above first; a root is its own folder part.
  std::string parent = FolderOfPath(path);
  if (!parent.empty() && parent != path && !CreateFolders(parent)) return false;
  CreateDirectoryW(WidePath(path).c_str(), nullptr);
  return IsFolder(path);
}

bool FileIsReadable(const std::string& path) {
  Handle file(OpenForReading(path));
  return file.ok() && IsDiskFile(file.get());
}

bool PathExists(const std::string& path) {
  return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Across two volumes MoveFileExW copies and then deletes the source; write-through makes it
// return only when the copy is on the disk.
bool RenameFile(const std::string& from, const std::string& to) {
  if (InjectedFault(FileChange::kRename, from, to)) return false;
  bool moved =
      MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
  if (moved && KillDueAfterRename()) TerminateProcess(GetCurrentProcess(), kKilledStatus);
  return moved;
}

bool RemoveFile(const std::string& path) {
  if (InjectedFault(FileChange::kRemove, path)) return false;
  return DeleteFileW(WidePath(path).c_str()) != 0;
}

// Windows finds a name without regard to letter case by itself; only the last name is given its
// spelling on disk, so that a file renamed over it keeps that spelling.
std::string ResolvePath(const std::string& path) {
  if (path.find_first_of("*?") != std::string::npos) return path;
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(WidePath(path).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  std::string name;
  if (!NarrowPath(entry.cFileName, name)) return path;
  return path.substr(0, path.size() - NameOfPath(path).size()) + name;
}

}  // namespace korvex
