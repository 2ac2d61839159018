/*
 * Drives a real list box, with the widget attached, by sending it keyboard and mouse messages. Its
 * parent window's procedure records the selection and double-click notifications together with
 * what Moving() says at that moment, and the tests compare the record with the expected sequence.
 * The procedure is static and finds the running test through shown_, which is set last in SetUp
 * and cleared first in TearDown.
 */
#include "win32/route_list_widget.h"

#include "platform/windows_api.h"

#include <vector>

#include "win32/win32_test_support.h"

namespace korvex {
namespace {

// What the list box told its window, and whether the widget said the keyboard was moving then.
struct Notification {
  WORD code;
  bool moving;
  bool operator==(const Notification&) const = default;
};

class RouteListWidgetTest : public testing::Win32Test {
 protected:
  void SetUp() override {
    Win32Test::SetUp();
    // A skip in the base's SetUp returns from that function alone, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    WNDCLASSW parentClass{};
    parentClass.lpfnWndProc = &ParentProcedure;
    parentClass.hInstance = GetModuleHandleW(nullptr);
    parentClass.lpszClassName = L"KorvexRouteListWidgetTest";
    RegisterClassW(&parentClass);  // once per program; later tests find it registered
    parent_ = CreateWindowExW(0, parentClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              0, 0, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Without LBS_SORT the rows keep the order they are added in, which the row numbers in the
    // tests rely on.
    list_ = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_HASSTRINGS,
                            0, 0, 280, 160, parent_, reinterpret_cast<HMENU>(300),
                            GetModuleHandleW(nullptr), nullptr);
    Fill({L"  (..)", L"  (sub)", L"line.csv"});
    widget_.Attach(list_);
    shown_ = this;
  }
  void TearDown() override {
    shown_ = nullptr;
    // Destroys the list as a child of the parent, while widget_ still exists, as Attach requires.
    // After a skipped SetUp there is no window to destroy.
    if (parent_ != nullptr) DestroyWindow(parent_);
  }

  void Fill(std::initializer_list<const wchar_t*> rows) {
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const wchar_t* row : rows) {
      SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
  }

  // The middle of a row, as a mouse message's point.
  LPARAM PointOf(int row) {
    RECT place{};
    SendMessageW(list_, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&place));
    return MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  }

  static LRESULT CALLBACK ParentProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const WORD code = HIWORD(wparam);
    if (message == WM_COMMAND && shown_ != nullptr &&
        (code == LBN_SELCHANGE || code == LBN_DBLCLK)) {
      // Moving() has to be read here, inside the notification: the flag is cleared again before
      // SendMessageW returns to the test.
      shown_->notifications.push_back({code, shown_->widget_.Moving()});
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  std::vector<Notification> notifications;
  HWND list_ = nullptr;

 private:
  static RouteListWidgetTest* shown_;
  HWND parent_ = nullptr;
  RouteListWidget widget_;
};

RouteListWidgetTest* RouteListWidgetTest::shown_ = nullptr;

TEST_F(RouteListWidgetTest, MovesOfTheKeyboardAreToldApartFromEnterSpaceAndClicks) {
  SendMessageW(list_, WM_KEYDOWN, VK_DOWN, 1);  // no current row yet: to the first
  EXPECT_EQ(SendMessageW(list_, LB_GETCURSEL, 0, 0), 0);
  SendMessageW(list_, WM_KEYDOWN, VK_DOWN, 1);
  // Finds "line.csv" by its first letter and moves from row 1 to row 2.
  SendMessageW(list_, WM_CHAR, 'l', 1);
  EXPECT_EQ(SendMessageW(list_, LB_GETCURSEL, 0, 0), 2);
  SendMessageW(list_, WM_CHAR, ' ', 1);  // no search for a name that starts with a space
  EXPECT_EQ(SendMessageW(list_, LB_GETCURSEL, 0, 0), 2);
  SendMessageW(list_, WM_KEYDOWN, VK_RETURN, 1);
  SendMessageW(list_, WM_KEYDOWN, VK_SPACE, 1);
  SendMessageW(list_, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(1));
  SendMessageW(list_, WM_LBUTTONUP, 0, PointOf(1));
  // Seven inputs give five records: the second Down (row 0 to 1) and the letter (1 to 2) as moves,
  // then Enter, Space and the click as acts. The first Down only sets the current row, and the
  // space character is swallowed.
  EXPECT_EQ(notifications, (std::vector<Notification>{{LBN_SELCHANGE, true},
                                                      {LBN_SELCHANGE, true},
                                                      {LBN_SELCHANGE, false},
                                                      {LBN_SELCHANGE, false},
                                                      {LBN_SELCHANGE, false}}));
  // Enter comes to the list instead of to the window's default button.
  MSG enter{};
  enter.hwnd = list_;
  enter.message = WM_KEYDOWN;
  enter.wParam = VK_RETURN;
  EXPECT_NE(SendMessageW(list_, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &
                DLGC_WANTMESSAGE,
            0);
}

TEST_F(RouteListWidgetTest, TheSecondClickOfADoubleClickActsOnlyOnTheRowItsFirstPressed) {
  // Sends the four messages of a double-click on row 1. The refill stands between them, where the
  // window would enter a folder, and its LB_RESETCONTENT makes the widget forget the pressed row.
  auto doubleClick = [this](bool refillAfterFirstClick) {
    notifications.clear();
    SendMessageW(list_, WM_LBUTTONDOWN, MK_LBUTTON, PointOf(1));
    SendMessageW(list_, WM_LBUTTONUP, 0, PointOf(1));
    if (refillAfterFirstClick) Fill({L"  (..)", L"inner.csv"});  // a folder was entered
    SendMessageW(list_, WM_LBUTTONDBLCLK, MK_LBUTTON, PointOf(1));
    SendMessageW(list_, WM_LBUTTONUP, 0, PointOf(1));
  };
  doubleClick(false);
  EXPECT_EQ(notifications,
            (std::vector<Notification>{{LBN_SELCHANGE, false}, {LBN_DBLCLK, false}}));
  // Row 1 exists in the new list too ("inner.csv"), so the second click is dropped because of the
  // refill and not for want of a row.
  doubleClick(true);
  EXPECT_EQ(notifications, (std::vector<Notification>{{LBN_SELCHANGE, false}}));
  EXPECT_EQ(SendMessageW(list_, LB_GETCURSEL, 0, 0), LB_ERR);  // no row of the new list selected
}

}  // namespace
}  // namespace korvex
