/*
 * Turns the program's messages and questions into MessageBoxW calls, which return only once the
 * user has closed the box. The two public methods choose owner and style, and both go through
 * ShowBox, which converts the texts.
 */
#include "win32/win32_user_interface.h"

#include "platform/windows_api.h"

#include "win32/application_icon.h"
#include "win32/display_text.h"

namespace korvex {

namespace {

UINT BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return MB_ICONINFORMATION;
    case MessageIcon::kWarning:
      return MB_ICONEXCLAMATION;
    case MessageIcon::kError:
      return MB_ICONERROR;
    case MessageIcon::kQuestion:
      return MB_ICONQUESTION;
    case MessageIcon::kNone:
      break;
  }
  return 0;
}

int ShowBox(HWND owner, const std::string& caption, const std::string& text, UINT style) {
  // Named, so that it lives until the box is closed; an unnamed temporary would be gone before
  // MessageBoxW runs.
  ProgramIconOnDialogs icon;
  return MessageBoxW(owner, DisplayText(text).c_str(), DisplayText(caption).c_str(), style);
}

}  // namespace

void Win32UserInterface::ShowMessage(const std::string& caption, const std::string& text,
                                     MessageIcon icon) {
  if (icon == MessageIcon::kError) {
    ShowBox(nullptr, caption, text, MB_OK | MB_TASKMODAL | BoxIcon(icon));
  } else {
    // GetActiveWindow gives null when the calling thread has no active window; the box then has no
    // owner.
    ShowBox(GetActiveWindow(), caption, text, MB_OK | BoxIcon(icon));
  }
}

bool Win32UserInterface::AskYesNo(const std::string& caption, const std::string& text) {
  // Anything but IDYES counts as No, including the 0 that MessageBoxW returns when it fails.
  return ShowBox(nullptr, caption, text, MB_YESNO | MB_TASKMODAL | MB_ICONQUESTION) == IDYES;
}

}  // namespace korvex
