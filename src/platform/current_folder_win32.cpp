#include "platform/current_folder.h"

#include "platform/windows_api.h"

#include "platform/wide_path_win32.h"

namespace korvex {

namespace {

// What a function of the form "fill this buffer, or say how much room you need" gives, in the
// ANSI code page; "" when it fails or names what that code page cannot hold.
template <typename Fill>
std::string FilledPath(Fill fill) {
  std::wstring wide(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = fill(static_cast<DWORD>(wide.size()), wide.data());
    if (length == 0) return "";
    if (length < wide.size()) {
      wide.resize(length);
      break;
    }
    wide.resize(length);
  }
  std::string narrow;
  return NarrowPath(wide, narrow) ? narrow : std::string();
}

}  // namespace

std::string CurrentFolder() {
  return FilledPath([](DWORD size, wchar_t* buffer) { return GetCurrentDirectoryW(size, buffer); });
}

bool EnterFolder(const std::string& folder) {
  return SetCurrentDirectoryW(WidePath(folder).c_str()) != 0;
}

std::string FullPath(const std::string& name) {
  std::wstring wide = WidePath(name);
  std::string full = FilledPath([&](DWORD size, wchar_t* buffer) {
    return GetFullPathNameW(wide.c_str(), size, buffer, nullptr);
  });
  return full.empty() ? name : full;
}

}  // namespace korvex
