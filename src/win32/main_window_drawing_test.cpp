// What the main window draws: its rows in their colours, long names shortened with their tips,
// and the focus.
#include "win32/main_window.h"

#include "platform/windows_api.h"
// The common controls build on <windows.h>.
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/route_list.h"
#include "win32/display_text.h"
#include "win32/elided_row_delegate.h"
#include "win32/main_window_test_support.h"

namespace korvex {
namespace {

using testing::MainWindowTest;
using testing::Pixel;
using testing::PixelAt;

// The tool tip of the list; null when it has none.
HWND ToolTipOf(HWND list) {
  struct Search {
    HWND list;
    HWND tip = nullptr;
  } search{list};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(data);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        if (std::wstring(name) == TOOLTIPS_CLASSW &&
            SendMessageW(window, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)) &&
            tool.hwnd == search.list) {
          search.tip = window;
        }
        return search.tip == nullptr;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.tip;
}

// The tool tip the list shows once the pointer rests on the point; empty for none.
std::string ToolTipOver(HWND list, LPARAM at) {
  SendMessageW(list, WM_MOUSEMOVE, 0, at);
  SendMessageW(list, WM_MOUSEHOVER, 0, at);
  HWND tip = ToolTipOf(list);
  if (tip == nullptr || !IsWindowVisible(tip)) return "";
  wchar_t text[1024] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = list;
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return TypedText(text);
}

// The last column of a row of the list in which its text is drawn (a pixel differs from the
// row's background left of its text), between the row's top and bottom lines and its left and
// right edges, where frames are drawn; 0 for none.
int TextEnd(HWND list, const std::string& row) {
  const LRESULT index = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(DisplayText(row).c_str()));
  RECT place{};
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&place));
  const Pixel background = PixelAt(list, place.left + 1, (place.top + place.bottom) / 2);
  for (int x = place.right - 2; x > place.left; --x) {
    for (int y = place.top + 1; y < place.bottom - 1; ++y) {
      if (!(PixelAt(list, x, y) == background)) return x;
    }
  }
  return 0;
}

TEST_F(MainWindowTest, RouteRowsAreSixteenPixelsOnTheColourOfTheirKind) {
  EXPECT_EQ(SendMessageW(Item(300), LB_GETITEMHEIGHT, 0, 0), 16);
  const std::vector<std::string> rows = Rows(300);
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(rows[row]);
    const RowColour colour = RouteRowColour(rows[row]);
    EXPECT_EQ(PixelAt(Item(300), 300, static_cast<int>(row) * 16 + 8),
              (Pixel{colour.red, colour.green, colour.blue}));
  }
  // A selected row is framed by dots, not highlighted.
  Click(300, "line.csv");
  const int top = 3 * 16;
  EXPECT_EQ(PixelAt(Item(300), 300, top + 8), (Pixel{225, 255, 193}));
  int dots = 0;
  for (int x = 0; x < 380; ++x) {
    if (!(PixelAt(Item(300), x, top) == Pixel{225, 255, 193})) ++dots;
  }
  EXPECT_GT(dots, 380 / 4);
}

TEST_F(MainWindowTest, LongNamesAreShortenedWithTheWholeNameAsToolTip) {
  const std::string route =
      "The_long_line_from_the_harbour_over_the_hills_and_through_the_valleys_to_the_mountains_"
      "and_back.csv";
  const std::string train = "Sprinter_with_four_cars_a_dining_car_and_a_sleeping_car";
  work.Write("routes/" + route, "");
  work.Write("trains/" + train + "/train.dat", "");
  Reopen();
  struct Case {
    int list;
    std::string longName;
    std::string shortName;
  };
  for (const Case& c : {Case{300, route, "line.csv"}, Case{301, train, "Sprinter"}}) {
    SCOPED_TRACE(c.longName);
    HWND list = Item(c.list);
    // The list holds the whole name, and draws it within the row.
    const std::vector<std::string> rows = Rows(c.list);
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.longName), rows.end());
    RECT client{};
    GetClientRect(list, &client);
    const int end = TextEnd(list, c.longName);
    EXPECT_GT(end, client.right / 2);
    EXPECT_LT(end, client.right - kRowTextIndent);
    // Its tip goes as the pointer moves on to a row shown whole, and comes back.
    EXPECT_EQ(ToolTipOver(list, PointOf(c.list, c.longName)), c.longName);
    EXPECT_EQ(ToolTipOver(list, PointOf(c.list, c.shortName)), "");
    EXPECT_EQ(ToolTipOver(list, PointOf(c.list, c.longName)), c.longName);
    SendMessageW(list, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(ToolTipOf(list)));
  }
}

TEST_F(MainWindowTest, SelectShowsItsFocusAlsoAfterTheMouseWasUsed) {
  Click(300, "line.csv");
  Click(301, "Sprinter");
  HWND select = Item(302);
  ASSERT_TRUE(IsWindowEnabled(select));
  EXPECT_EQ(SendMessageW(select, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
  // What Windows does once the mouse is used: focus rectangles are hidden until a key is pressed.
  SendMessageW(window.Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  EXPECT_EQ(SendMessageW(select, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);

  // The frame: a dotted line along a row of the button above its text, there only with the focus.
  RECT button{};
  GetClientRect(select, &button);
  auto upperHalf = [&] {
    std::vector<Pixel> pixels;
    for (int y = 0; y < button.bottom / 2; ++y) {
      for (int x = 0; x < button.right; ++x) pixels.push_back(PixelAt(select, x, y));
    }
    return pixels;
  };
  SetFocus(Item(301));
  const std::vector<Pixel> unfocused = upperHalf();
  SetFocus(select);
  ASSERT_EQ(GetFocus(), select);
  const std::vector<Pixel> focused = upperHalf();
  int longest = 0;
  for (int y = 0; y < button.bottom / 2; ++y) {
    int changed = 0;
    for (int x = 0; x < button.right; ++x) {
      const size_t at = static_cast<size_t>(y * button.right + x);
      if (!(focused[at] == unfocused[at])) ++changed;
    }
    longest = std::max(longest, changed);
  }
  EXPECT_GT(longest, button.right / 4);
}

}  // namespace
}  // namespace korvex
