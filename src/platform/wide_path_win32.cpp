#include "platform/wide_path_win32.h"

#include "platform/windows_api.h"

namespace korvex {

std::wstring WidePath(const std::string& path) {
  if (path.empty()) return std::wstring();
  int size = static_cast<int>(path.size());
  int length = MultiByteToWideChar(CP_ACP, 0, path.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), size, wide.data(), length);
  return wide;
}

bool NarrowPath(const std::wstring& path, std::string& narrow) {
  narrow.clear();
  if (path.empty()) return true;
  int size = static_cast<int>(path.size());
  // No best-fit letters: an "e" for an "é" the code page lacks would name another file. UTF-8,
  // which a system may use as its ANSI code page, holds every name and takes neither setting.
  bool utf8 = GetACP() == CP_UTF8;
  DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL lossy = FALSE;
  BOOL* lossyOut = utf8 ? nullptr : &lossy;
  int length = WideCharToMultiByte(CP_ACP, flags, path.data(), size, nullptr, 0, nullptr, lossyOut);
  narrow.assign(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, flags, path.data(), size, narrow.data(), length, nullptr, lossyOut);
  return !lossy;
}

}  // namespace korvex
