/*
 * Subclasses the list box, so that its messages pass through HandleMessage before the list box's
 * own procedure gets them. Keys that may move the selection are passed on with moving_ set, and
 * the window reads that flag through Moving() while it handles the resulting notification. Enter
 * and Space are turned into the notification a click gives, with the flag clear.
 */
#include "win32/route_list_widget.h"

#include "platform/windows_api.h"

namespace korvex {

namespace {

bool IsMoveKey(WPARAM key) {
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      return true;
    default:
      return false;
  }
}

bool IsActKey(WPARAM key) {
  return key == VK_RETURN || key == VK_SPACE;
}

// The row under the point of a mouse message; -1 below the last row.
LRESULT RowAt(HWND list, LPARAM point) {
  // The low word names the nearest row even for a point outside, so the high word has to be looked
  // at first.
  const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
  return HIWORD(found) != 0 ? -1 : LOWORD(found);
}

}  // namespace

void RouteListWidget::Attach(WindowHandle list) {
  list_ = list;
  pressed_ = -1;
  // Must come before the procedure is exchanged: Procedure takes the object from here and uses it
  // without a check.
  SetWindowLongPtrW(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  original_ = reinterpret_cast<WindowProcedure>(
      SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

std::intptr_t __stdcall RouteListWidget::Procedure(WindowHandle list, unsigned message,
                                                   std::uintptr_t wparam, std::intptr_t lparam) {
  auto* self = reinterpret_cast<RouteListWidget*>(GetWindowLongPtrW(list, GWLP_USERDATA));
  return self->HandleMessage(message, wparam, lparam);
}

std::intptr_t RouteListWidget::HandleMessage(unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter comes to the list rather than pressing the window's default button.
      const auto* key = reinterpret_cast<const MSG*>(lparam);
      const std::intptr_t code = Pass(message, wparam, lparam);
      // lparam is null when the system asks in general rather than about one message.
      if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
        return code | DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN:
      return KeyDown(message, wparam, lparam);
    case WM_CHAR:
      // Enter and Space have acted on their key; a space would find a folder entry's name.
      if (wparam == L'\r' || wparam == L' ') return 0;
      moving_ = true;
      break;
    case WM_LBUTTONDOWN:
      // Set before the message goes on, so that a refill caused by the click can still clear it.
      pressed_ = RowAt(list_, lparam);
      break;
    case WM_LBUTTONDBLCLK:
      // A refill between the clicks left -1 here, even if the same row number is under the pointer
      // again.
      if (pressed_ < 0 || RowAt(list_, lparam) != pressed_) return 0;
      break;
    case LB_RESETCONTENT:
      pressed_ = -1;
      break;
    default:
      break;
  }
  const std::intptr_t result = Pass(message, wparam, lparam);
  moving_ = false;
  return result;
}

std::intptr_t RouteListWidget::KeyDown(unsigned message, std::uintptr_t key, std::intptr_t lparam) {
  const LRESULT current = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (IsActKey(key)) {
    if (current != LB_ERR) {
      // Sent by hand while moving_ is false, so the window takes it for a click. With no current
      // row nothing is sent, but the key is still used up.
      SendMessageW(GetParent(list_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list_), LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list_));
    }
    return 0;
  }
  // LB_SETCURSEL sends no notification, so the window hears nothing of this first step. An empty
  // list lets the key through to the list box.
  if (current == LB_ERR && IsMoveKey(key) && SendMessageW(list_, LB_GETCOUNT, 0, 0) > 0) {
    SendMessageW(list_, LB_SETCURSEL, 0, 0);
    return 0;
  }
  moving_ = true;
  const std::intptr_t result = Pass(message, key, lparam);
  moving_ = false;
  return result;
}

std::intptr_t RouteListWidget::Pass(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  return CallWindowProcW(original_, list_, message, wparam, lparam);
}

}  // namespace korvex
