/*
 * Runs modal dialogs from the program's resources and finds one that is showing. The caller's
 * state pointer travels as the creation parameter to WM_INITDIALOG, where DialogState stores it in
 * the dialog for later messages.
 */
#include "win32/modal_dialog.h"

#include "platform/windows_api.h"

#include "win32/application_icon.h"
#include "win32/control_text.h"

namespace korvex {

int ShowModalDialog(WindowHandle owner, int templateNumber, DialogProcedure procedure,
                    void* state) {
  ProgramIconOnDialogs icon;
  INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateNumber),
                                   owner, procedure, reinterpret_cast<LPARAM>(state));
  // DialogBoxParamW reports failure as -1, so a dialog must not end with -1 as its own result.
  return result == -1 ? kDialogNotShown : static_cast<int>(result);
}

// Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, get null.
void* DialogState(WindowHandle dialog, unsigned message, std::intptr_t lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  return reinterpret_cast<void*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// An empty caption matches any visible dialog of this thread; "#32770" is the system's dialog
// class. Null when none matches.
WindowHandle ShownDialog(const std::string& caption) {
  struct Search {
    const std::string& caption;
    HWND found = nullptr;
  } search{caption};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(data);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (!IsWindowVisible(window) || std::wstring(name) != L"#32770") return TRUE;
        if (!wanted.caption.empty() && TextOf(window) != wanted.caption) return TRUE;
        wanted.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace korvex
