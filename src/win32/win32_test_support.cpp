/*
 * Gives window tests a desktop of their own and a way to act on a modal dialog while the call that
 * shows it is blocking. WhileShown starts a thread timer before it calls show(); the modal loop
 * dispatches the ticks to CheckShown, which looks for the caption and runs the action inside that
 * loop. The two share the awaited pointer, so one wait can be under way at a time.
 */
#include "win32/win32_test_support.h"

#include "platform/windows_api.h"

#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/modal_dialog.h"

namespace korvex::testing {

namespace {

// Windows can be opened on the program's own desktop. Its own, so that test programs running at
// once each draw on their own display; made once, for the program's one thread.
bool WindowsAvailable() {
  static const bool available = [] {
    std::wstring name = L"korvex-test-" + std::to_wstring(GetCurrentProcessId());
    HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    // SetThreadDesktop fails once the thread has a window or hook on its present desktop, so this
    // has to run before a test opens its first window.
    if (desktop == nullptr || !SetThreadDesktop(desktop)) return false;
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) return false;
    DestroyWindow(probe);
    return true;
  }();
  return available;
}

// A closed main window asks for the program's end; that request would end the next test's
// dialogs.
void EmptyMessageQueue() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is taken off the queue without being acted on; everything else is dispatched as
    // usual.
    if (message.message != WM_QUIT) DispatchMessageW(&message);
  }
}

constexpr UINT_PTR kShownTimer = 0x4b56;
constexpr UINT kTickMilliseconds = 50;
// 200 ticks of 50 ms make ten seconds.
constexpr int kMaxTicks = 200;

struct Awaited {
  std::string caption;
  const std::function<void(WindowHandle)>* action;
  bool done = false;
  int ticks = 0;
};
Awaited* awaited = nullptr;

void CALLBACK CheckShown(HWND, UINT, UINT_PTR, DWORD) {
  if (awaited == nullptr || awaited->done) return;
  HWND box = ShownDialog(awaited->caption);
  if (box != nullptr) {
    // Set before the action runs: an action that itself runs a message loop lets further ticks in,
    // and they must not start it again.
    awaited->done = true;
    (*awaited->action)(box);
    return;
  }
  if (++awaited->ticks < kMaxTicks) return;
  awaited->done = true;
  ADD_FAILURE() << "no window \"" << awaited->caption << "\" came up";
  HWND active = GetActiveWindow();
  // Without this the modal loop would go on and show() would not return.
  if (active != nullptr) EndDialog(active, IDCANCEL);
}

}  // namespace

Win32Test::Win32Test() = default;

Win32Test::~Win32Test() {
  EmptyMessageQueue();
}

void Win32Test::SetUp() {
  if (!WindowsAvailable())
    GTEST_SKIP() << "no window can be opened here (Wine without an X display)";
}

int WhileShown(const std::string& caption, const std::function<void(WindowHandle)>& action,
               const std::function<int()>& show) {
  Awaited wanted{caption, &action};
  awaited = &wanted;
  // With no window, SetTimer ignores the number passed in and returns a new one, which KillTimer
  // needs.
  const UINT_PTR timer = SetTimer(nullptr, kShownTimer, kTickMilliseconds, CheckShown);
  const int result = show();
  KillTimer(nullptr, timer);
  awaited = nullptr;
  // Catches a show() that returned before a tick found the box; a timeout has set done and
  // reported its own failure.
  EXPECT_TRUE(wanted.done) << "\"" << caption << "\" was not shown";
  return result;
}

void Press(WindowHandle dialog, int button) {
  // Posted, not sent, so that the call returns at once and the click is handled later by the
  // dialog's loop.
  PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

std::string ItemTextOf(WindowHandle dialog, int id) {
  return TypedText(ItemText(dialog, id));
}

Pixel PixelAt(WindowHandle window, int x, int y) {
  // Carries out any pending paint first, so that the pixel read is up to date.
  UpdateWindow(window);
  HDC dc = GetDC(window);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace korvex::testing
