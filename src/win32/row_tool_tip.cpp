#include "win32/row_tool_tip.h"

#include "platform/windows_api.h"
// The common controls build on <windows.h>.
#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "win32/elided_row_delegate.h"

namespace korvex {

namespace {

// The list holds its RowToolTip as a property, as another taker of its messages may hold its
// window's user data.
constexpr const wchar_t* kToolTipProperty = L"KorvexRowToolTip";

// How far below the pointer the tip lies: about the height of the pointer's arrow.
constexpr int kBelowPointer = 20;

// The list's one tool: a tip shown where and when the list says (tracking), described in the
// size that every version of the common controls takes.
TTTOOLINFOW Tool(HWND list) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = list;
  return tool;
}

// The row under a mouse message's point; -1 below the last row.
LRESULT RowAt(HWND list, LPARAM point) {
  const LRESULT found = SendMessageW(list, LB_ITEMFROMPOINT, 0, point);
  return HIWORD(found) != 0 ? -1 : LOWORD(found);
}

std::wstring RowText(HWND list, LRESULT row) {
  std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
  text.resize(static_cast<size_t>(
      SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// Whether the list draws the text shortened, with its font in a row of its width.
bool IsShortened(HWND list, const std::wstring& text) {
  RECT client{};
  GetClientRect(list, &client);
  HDC dc = GetDC(list);
  const HGDIOBJ font =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  const bool shortened = ShownRowText(dc, text, client.right - client.left) != text;
  SelectObject(dc, font);
  ReleaseDC(list, dc);
  return shortened;
}

}  // namespace

void RowToolTip::Attach(WindowHandle list) {
  list_ = list;
  row_ = -1;
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, list, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
  if (tip_ == nullptr) return;
  TTTOOLINFOW tool = Tool(list);
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SetPropW(list, kToolTipProperty, this);
  original_ = reinterpret_cast<WindowProcedure>(
      SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

std::intptr_t __stdcall RowToolTip::Procedure(WindowHandle list, unsigned message,
                                              std::uintptr_t wparam, std::intptr_t lparam) {
  auto* self = static_cast<RowToolTip*>(GetPropW(list, kToolTipProperty));
  return self->HandleMessage(message, wparam, lparam);
}

std::intptr_t RowToolTip::HandleMessage(unsigned message, std::uintptr_t wparam,
                                        std::intptr_t lparam) {
  switch (message) {
    case WM_MOUSEMOVE:
      PointerMoved(lparam);
      break;
    case WM_MOUSEHOVER:
      PointerRests(lparam);
      break;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case LB_RESETCONTENT:
      Hide();
      row_ = -1;
      break;
    case WM_NCDESTROY: {
      // The list's last message: its tip goes with it (unless its window, which owns it, went
      // first), and so does the property.
      if (IsWindow(tip_)) DestroyWindow(tip_);
      tip_ = nullptr;
      const std::intptr_t result = CallWindowProcW(original_, list_, message, wparam, lparam);
      RemovePropW(list_, kToolTipProperty);
      return result;
    }
    default:
      break;
  }
  return CallWindowProcW(original_, list_, message, wparam, lparam);
}

void RowToolTip::PointerMoved(std::intptr_t point) {
  const LRESULT row = RowAt(list_, point);
  if (row == row_) return;
  Hide();
  row_ = row;
  // The list is told when the pointer rests on the row, and when it leaves the list.
  TRACKMOUSEEVENT tracking{sizeof tracking, TME_HOVER | TME_LEAVE, list_, HOVER_DEFAULT};
  TrackMouseEvent(&tracking);
}

void RowToolTip::PointerRests(std::intptr_t point) {
  const LRESULT row = RowAt(list_, point);
  if (tip_ == nullptr || row < 0 || row != row_) return;
  std::wstring text = RowText(list_, row);
  if (!IsShortened(list_, text)) return;
  TTTOOLINFOW tool = Tool(list_);
  tool.lpszText = text.data();
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point) + kBelowPointer};
  ClientToScreen(list_, &at);
  SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void RowToolTip::Hide() {
  if (tip_ == nullptr) return;
  TTTOOLINFOW tool = Tool(list_);
  SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace korvex
