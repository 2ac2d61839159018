#include "win32/modal_dialog.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

namespace korvex {

int ShowModalDialog(WindowHandle owner, int templateNumber, DialogProcedure procedure,
                    void* state) {
  INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateNumber),
                                   owner, procedure, reinterpret_cast<LPARAM>(state));
  return result == -1 ? kDialogNotShown : static_cast<int>(result);
}

void* DialogState(WindowHandle dialog, unsigned message, std::intptr_t lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  return reinterpret_cast<void*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

}  // namespace korvex
