/*
 * Puts a progress bar on the main window while a run holds the thread. No message loop paints it
 * meanwhile, so the constructor and each change of position paint it themselves; the destructor
 * takes it away.
 */
#include "win32/progress_bar.h"

#include "platform/windows_api.h"
// The common controls build on <windows.h>.
#include <commctrl.h>

#include "shell/main_window_state.h"

namespace korvex {

namespace {

constexpr int kBarX = 5, kBarY = 5, kBarWidth = 620, kBarHeight = 22;
constexpr int kBarRange = 100;

}  // namespace

ProgressBarSink::ProgressBarSink(WindowHandle window)
    : bar_(CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, kBarX,
                           kBarY, kBarWidth, kBarHeight, window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kProgressBar)),
                           GetModuleHandleW(nullptr), nullptr)),
      drop_(window) {
  SendMessageW(bar_, PBM_SETRANGE, 0, MAKELPARAM(0, kBarRange));
  SetWindowPos(bar_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  UpdateWindow(bar_);
}

ProgressBarSink::~ProgressBarSink() {
  if (bar_ != nullptr) DestroyWindow(bar_);
}

void ProgressBarSink::SetPosition(int position) {
  // last_ starts at -1, so a first position of 0 is still sent; a repeated number, say 40 after
  // 40, costs no message and no redraw.
  if (position == last_) return;
  last_ = position;
  SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
  UpdateWindow(bar_);
}

}  // namespace korvex
