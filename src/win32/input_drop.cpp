#include "win32/input_drop.h"

#include "platform/windows_api.h"

namespace korvex {

namespace {

struct MessageRange {
  UINT first, last;
};
// The keyboard's, and the mouse's buttons and wheels in the client area and on the frame; a move
// of the mouse is no action.
constexpr MessageRange kInputMessages[] = {{WM_KEYFIRST, WM_KEYLAST},
                                           {WM_LBUTTONDOWN, WM_MOUSELAST},
                                           {WM_NCLBUTTONDOWN, WM_NCXBUTTONDBLCLK}};

HWND dropping = nullptr;  // the window of the InputDrop that lives

// Turns the window's input into the message that does nothing as it is taken from the queue.
LRESULT CALLBACK DropInput(int code, WPARAM removal, LPARAM data) {
  auto* message = reinterpret_cast<MSG*>(data);
  if (code == HC_ACTION && removal == PM_REMOVE &&
      IsUserInputTo(dropping, message->hwnd, message->message)) {
    message->message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, removal, data);
}

}  // namespace

bool IsUserInputTo(WindowHandle window, WindowHandle target, unsigned message) {
  if (window == nullptr || (target != window && !IsChild(window, target))) return false;
  for (const MessageRange& range : kInputMessages) {
    if (message >= range.first && message <= range.last) return true;
  }
  return false;
}

InputDrop::InputDrop(WindowHandle window)
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, DropInput, nullptr, GetCurrentThreadId())) {
  dropping = window;
}

InputDrop::~InputDrop() {
  // What came in during the run is taken now, and dropped as it is taken.
  MSG message;
  for (const MessageRange& range : kInputMessages) {
    while (PeekMessageW(&message, nullptr, range.first, range.last, PM_REMOVE)) {
      DispatchMessageW(&message);
    }
  }
  if (hook_ != nullptr) UnhookWindowsHookEx(static_cast<HHOOK>(hook_));
  dropping = nullptr;
}

}  // namespace korvex
