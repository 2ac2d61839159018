#include "win32/display_text.h"

#include "platform/wide_path_win32.h"

namespace korvex {

std::wstring DisplayText(const std::string& bytes) {
  std::wstring wide = WidePath(bytes);
  std::wstring text;
  text.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    const wchar_t c = wide[i];
    if (c == L'\r' || c == L'\n') {
      text += L"\r\n";
      if (c == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string TypedText(const std::wstring& text) {
  std::string bytes;
  NarrowPath(text, bytes);  // a character the code page lacks is approximated; it names no file
  return bytes;
}

}  // namespace korvex
