/*
 * Carries text between Korvex's bytes and the wide text of windows. Setting goes through
 * DisplayText and TextOf comes back through TypedText, while ItemText hands out the wide text
 * unconverted.
 */
#include "win32/control_text.h"

#include "platform/windows_api.h"

#include "win32/display_text.h"

namespace korvex {

namespace {

std::wstring WideText(HWND window) {
  // One character more than the length leaves room for the closing null. The text is then cut to
  // the count really copied, as the length reported beforehand may be too large.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

void SetControl(WindowHandle dialog, const ControlText& control) {
  SetItemText(dialog, control.id, control.text);
}

void SetControls(WindowHandle dialog, std::span<const ControlText> controls) {
  for (const ControlText& control : controls) SetControl(dialog, control);
}

void SetTitle(WindowHandle window, const std::string& text) {
  SetWindowTextW(window, DisplayText(text).c_str());
}

std::string TextOf(WindowHandle window) {
  return TypedText(WideText(window));
}

void SetItemText(WindowHandle dialog, int id, const std::string& text) {
  SetDlgItemTextW(dialog, id, DisplayText(text).c_str());
}

std::wstring ItemText(WindowHandle dialog, int id) {
  return WideText(GetDlgItem(dialog, id));
}

}  // namespace korvex
