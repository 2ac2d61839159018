/*
 * Builds the folders and files the main window tests work on, opens the window on them and turns
 * list rows and button numbers into window messages. Rows are found by their text and clicked at
 * the middle of their rectangle. Sent messages act before the helper returns; posted ones wait
 * until TakeMessages runs the window's loop over the queue.
 */
#include "win32/main_window_test_support.h"

#include "platform/windows_api.h"

#include "core/settings.h"
#include "platform/paths.h"
#include "win32/display_text.h"

namespace korvex::testing {

namespace {

// Used for "line.csv" and "inner.csv"; its .Comment text is what the route information test
// expects to read.
constexpr const char* kRoute =
    "With Route\r\n.Comment A short line\r\nWith Track\r\n0,.Rail 1;\r\n"
    "100,.Stop 1;\r\n";

}  // namespace

void MainWindowTest::SetUp() {
  Win32Test::SetUp();
  // A skip in the base class's SetUp returns only from that function, so it has to be asked for
  // here.
  if (IsSkipped()) return;
  global.routefolder = JoinPath(work.path(), "routes");
  global.currentfolder = global.routefolder;
  global.trainfolder = JoinPath(work.path(), "trains");
  global.tempcsv = JoinPath(global.routefolder, "kvxtemp.csv");
  work.Write("routes/line.csv", kRoute);
  work.Write("routes/hills.rw", "[Railway]\r\n");
  work.Write("routes/story.kvf", "#notes<>A story#endnotes<>\r\n");
  work.Write("routes/sub/inner.csv", kRoute);
  work.Write("trains/Sprinter/train.dat", "bve\r\n");
  // Comes last, because opening fills the lists from the folders and files set up above.
  ASSERT_TRUE(window.Open());
}

WindowHandle MainWindowTest::Item(int id) {
  // Null when the window has no such control, which tests use to see that the progress bar is
  // gone.
  return GetDlgItem(window.Handle(), id);
}

void MainWindowTest::Reopen() {
  // Sent, not posted, so that the close is handled before the same MainWindow opens again.
  SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(window.Open());
}

std::intptr_t MainWindowTest::SelectedRowOf(int list) {
  // LB_ERR when no row is selected; CurrentRow then fails in at().
  return SendMessageW(Item(list), LB_GETCURSEL, 0, 0);
}

std::vector<std::string> MainWindowTest::Rows(int list) {
  std::vector<std::string> rows;
  const auto count = SendMessageW(Item(list), LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    // The length leaves out the terminating null, which LB_GETTEXT writes over the string's own
    // terminator.
    std::wstring text(static_cast<size_t>(SendMessageW(Item(list), LB_GETTEXTLEN, row, 0)), L' ');
    SendMessageW(Item(list), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    rows.push_back(TypedText(text));
  }
  return rows;
}

void MainWindowTest::Key(unsigned message, std::uintptr_t key) {
  // The loop treats keys as a dialog does, by the focused control, so the list needs the focus
  // first.
  SetFocus(Item(300));
  PostMessageW(Item(300), message, key, 1);
  TakeMessages();
}

void MainWindowTest::Key(std::uintptr_t key) {
  Key(WM_KEYDOWN, key);
}

std::intptr_t MainWindowTest::PointOf(int list, const std::string& row) {
  const LRESULT index = SendMessageW(Item(list), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(DisplayText(row).c_str()));
  EXPECT_NE(index, LB_ERR) << row;
  RECT place{};
  SendMessageW(Item(list), LB_GETITEMRECT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(&place));
  // Row 3 of 16-pixel rows spans 48 to 64, so its click lands at y = 56.
  return MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
}

void MainWindowTest::Click(int list, const std::string& row) {
  const LPARAM at = PointOf(list, row);
  SendMessageW(Item(list), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(Item(list), WM_LBUTTONUP, 0, at);
}

void MainWindowTest::PostClick(int list, const std::string& row) {
  // The point is worked out now; if the list changes before the click is taken, it lands on
  // whatever row is there then.
  const LPARAM at = PointOf(list, row);
  PostMessageW(Item(list), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(Item(list), WM_LBUTTONUP, 0, at);
}

void MainWindowTest::TakeMessages() {
  // WM_QUIT is delivered only once no posted messages are left, so the loop handles those waiting
  // and then returns instead of blocking.
  PostQuitMessage(0);
  window.RunMessageLoop();
}

void MainWindowTest::SelectAndLeaveWith(int choice) {
  WhileShown(
      "Starting options", [choice](HWND dialog) { Press(dialog, choice); },
      [this] {
        SendMessageW(Item(302), BM_CLICK, 0, 0);
        return 0;
      });
}

}  // namespace korvex::testing
