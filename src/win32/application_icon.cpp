/*
 * Loads the program's icon from its resources and gives it to dialogs and message boxes that come
 * up without one. A hook on the current thread sees each window about to be activated and sets
 * both icon sizes where the large one is missing. The hook lasts as long as its
 * ProgramIconOnDialogs object.
 */
#include "win32/application_icon.h"

#include "platform/windows_api.h"

#include <string>

#include "win32/resource_ids.h"

namespace korvex {

namespace {

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return std::wstring(name) == L"#32770";  // dialogs and message boxes
}

LRESULT CALLBACK GiveProgramIcon(int code, WPARAM wparam, LPARAM lparam) {
  auto* window = reinterpret_cast<HWND>(wparam);
  // The code is tested first because wparam is a window handle only for some hook codes.
  if (code == HCBT_ACTIVATE && IsDialog(window) &&
      SendMessageW(window, WM_GETICON, ICON_BIG, 0) == 0) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIcon(false)));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIcon(true)));
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

IconHandle ProgramIcon(bool small) {
  // With LR_SHARED the system owns the icon: callers must not destroy it, and repeated calls give
  // the same handle.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(KORVEX_PROGRAM_ICON), IMAGE_ICON,
                 GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON),
                 GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED));
}

ProgramIconOnDialogs::ProgramIconOnDialogs()
    : hook_(SetWindowsHookExW(WH_CBT, GiveProgramIcon, nullptr, GetCurrentThreadId())) {}

ProgramIconOnDialogs::~ProgramIconOnDialogs() {
  if (hook_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
}

}  // namespace korvex
