#include "win32/main_window.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>
// The common controls build on <windows.h>.
#include <commctrl.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "shell/route_list.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/input_drop.h"
#include "win32/progress_bar.h"
#include "win32/win32_test_support.h"

namespace korvex {
namespace {

using testing::ItemTextOf;
using testing::PixelAt;
using testing::Press;
using testing::WhileShown;

constexpr const char* kRoute =
    "With Route\r\n.Comment A short line\r\nWith Track\r\n0,.Rail 1;\r\n"
    "100,.Stop 1;\r\n";

class MainWindowTest : public testing::Win32Test {
 protected:
  void SetUp() override {
    Win32Test::SetUp();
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
    ASSERT_TRUE(window.Open());
  }

  HWND Item(int id) { return GetDlgItem(window.Handle(), id); }

  // The window closed and opened again, with the folders global names now.
  void Reopen() {
    SendMessageW(window.Handle(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(window.Open());
  }

  LRESULT SelectedRowOf(int list) { return SendMessageW(Item(list), LB_GETCURSEL, 0, 0); }

  // A key pressed (or, for a character, typed) on the route list, taken by the window's message
  // loop as the user's would be.
  void Key(UINT message, WPARAM key) {
    SetFocus(Item(300));
    PostMessageW(Item(300), message, key, 1);
    TakeMessages();
  }
  void Key(WPARAM key) { Key(WM_KEYDOWN, key); }
  std::string CurrentRow() { return Rows(300).at(static_cast<size_t>(SelectedRowOf(300))); }

  std::vector<std::string> Rows(int list) {
    std::vector<std::string> rows;
    const auto count = SendMessageW(Item(list), LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
      std::wstring text(static_cast<size_t>(SendMessageW(Item(list), LB_GETTEXTLEN, row, 0)), L' ');
      SendMessageW(Item(list), LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
      rows.push_back(TypedText(text));
    }
    return rows;
  }

  // Where a click on the middle of a list's row lands.
  LPARAM PointOf(int list, const std::string& row) {
    const LRESULT index = SendMessageW(Item(list), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(DisplayText(row).c_str()));
    EXPECT_NE(index, LB_ERR) << row;
    RECT place{};
    SendMessageW(Item(list), LB_GETITEMRECT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&place));
    return MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
  }

  // A click on the row that waits in the queue, as the user's does while the window is busy.
  void PostClick(int list, const std::string& row) {
    const LPARAM at = PointOf(list, row);
    PostMessageW(Item(list), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(Item(list), WM_LBUTTONUP, 0, at);
  }

  // The messages waiting in the queue, taken as the window's message loop takes them.
  void TakeMessages() {
    PostQuitMessage(0);
    window.RunMessageLoop();
  }

  // A click with the mouse in the middle of a list's row.
  void Click(int list, const std::string& row) {
    const LPARAM at = PointOf(list, row);
    SendMessageW(Item(list), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(Item(list), WM_LBUTTONUP, 0, at);
  }

  // Presses "Select" and leaves the starting options with the button choice.
  void SelectAndLeaveWith(int choice) {
    WhileShown(
        "Starting options", [choice](HWND dialog) { Press(dialog, choice); },
        [this] {
          SendMessageW(Item(302), BM_CLICK, 0, 0);
          return 0;
        });
  }

  RecordingLauncher launcher;
  std::vector<std::string> opened;  // the charts opened in the browser
  MainWindow window{&launcher, [this](const std::string& chart) { opened.push_back(chart); }};
};

RECT PlaceInClient(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

bool SamePlace(const RECT& place, int x, int y, int width, int height) {
  return place.left == x && place.top == y && place.right - place.left == width &&
         place.bottom - place.top == height;
}

std::string MenuText(HMENU menu, UINT item, UINT by) {
  wchar_t text[64] = {};
  GetMenuStringW(menu, item, text, 64, by);
  return TypedText(text);
}

TEST_F(MainWindowTest, OpensWithItsControlsAtTheirPlacesAndBothListsFilled) {
  wchar_t name[32] = {};
  GetClassNameW(window.Handle(), name, 32);
  EXPECT_EQ(std::wstring(name), L"MainWindowC");
  EXPECT_EQ(TextOf(window.Handle()), "Korvex 10.2 R2");
  EXPECT_TRUE(SamePlace(PlaceInClient(Item(303)), 6, 6, 500, 20));
  EXPECT_TRUE(SamePlace(PlaceInClient(Item(300)), 6, 32, 400, 376));
  EXPECT_TRUE(SamePlace(PlaceInClient(Item(301)), 424, 32, 200, 376));
  EXPECT_TRUE(SamePlace(PlaceInClient(Item(302)), 514, 6, 110, 20));
  EXPECT_EQ(TextOf(Item(302)), "Select");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);
  EXPECT_EQ(GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_THICKFRAME, 0);

  HMENU menu = GetMenu(window.Handle());
  EXPECT_EQ(MenuText(menu, 0, MF_BYPOSITION), "&Menu");
  EXPECT_EQ(MenuText(menu, 102, MF_BYCOMMAND), "&Configure");
  EXPECT_EQ(MenuText(menu, 105, MF_BYCOMMAND), "&About");
  EXPECT_EQ(MenuText(menu, 101, MF_BYCOMMAND), "&Quit");

  // Folders first, then the files without regard to case; the trains.
  EXPECT_EQ(Rows(300),
            (std::vector<std::string>{"  (..)", "  (sub)", "hills.rw", "line.csv", "story.kvf"}));
  EXPECT_EQ(Rows(301), std::vector<std::string>{"Sprinter"});
}

TEST_F(MainWindowTest, AMissingFolderIsSaidInItsListAndTheNoticeCannotBeSelected) {
  // The first start: no configuration file, and the default folders do not exist.
  global.routefolder = JoinPath(work.path(), "bve\\railway\\route");
  global.currentfolder = global.routefolder;
  global.trainfolder = JoinPath(work.path(), "bve\\train");
  Reopen();
  EXPECT_EQ(Rows(300), std::vector<std::string>{"Folder not found: " + global.routefolder +
                                                ", use Menu > Configure"});
  EXPECT_EQ(Rows(301), std::vector<std::string>{"Folder not found: " + global.trainfolder +
                                                ", use Menu > Configure"});
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);

  Click(300, Rows(300)[0]);
  Click(301, Rows(301)[0]);
  EXPECT_EQ(SelectedRowOf(300), LB_ERR);
  EXPECT_EQ(SelectedRowOf(301), LB_ERR);
  EXPECT_EQ(global.routefile, "");
  EXPECT_EQ(global.trainname, "");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
}

TEST_F(MainWindowTest, RouteRowsAreSixteenPixelsOnTheColourOfTheirKind) {
  EXPECT_EQ(SendMessageW(Item(300), LB_GETITEMHEIGHT, 0, 0), 16);
  const std::vector<std::string> rows = Rows(300);
  for (size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(rows[row]);
    const RowColour colour = RouteRowColour(rows[row]);
    EXPECT_EQ(PixelAt(Item(300), 300, static_cast<int>(row) * 16 + 8),
              (testing::Pixel{colour.red, colour.green, colour.blue}));
  }
  // A selected row is framed by dots, not highlighted.
  Click(300, "line.csv");
  const int top = 3 * 16;
  EXPECT_EQ(PixelAt(Item(300), 300, top + 8), (testing::Pixel{225, 255, 193}));
  int dots = 0;
  for (int x = 0; x < 380; ++x) {
    if (!(PixelAt(Item(300), x, top) == testing::Pixel{225, 255, 193})) ++dots;
  }
  EXPECT_GT(dots, 380 / 4);
}

TEST_F(MainWindowTest, SelectingAFolderEntersItAndItsParentEntryGoesBack) {
  Click(300, "  (sub)");
  EXPECT_EQ(global.currentfolder, JoinPath(global.routefolder, "sub"));
  EXPECT_EQ(TextOf(Item(303)), global.currentfolder);
  EXPECT_EQ(Rows(300), (std::vector<std::string>{"  (..)", "inner.csv"}));
  EXPECT_EQ(global.routetype, 0);

  Click(300, "  (..)");
  EXPECT_EQ(global.currentfolder, global.routefolder);
  EXPECT_EQ(Rows(300).size(), 5u);
}

TEST_F(MainWindowTest, SelectNeedsARouteFileAndATrain) {
  Click(300, "line.csv");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
  EXPECT_EQ(global.routefile, "line.csv");
  EXPECT_EQ(global.routetype, 2);
  Click(301, "Sprinter");
  EXPECT_TRUE(IsWindowEnabled(Item(302)));
  EXPECT_EQ(global.trainname, "Sprinter");
  Click(300, "  (sub)");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
}

TEST_F(MainWindowTest, KeysMoveTheCurrentRowAndEnterOrSpaceActOnIt) {
  Key(VK_DOWN);  // a list without a current row starts at its first
  EXPECT_EQ(CurrentRow(), "  (..)");
  for (WPARAM key : {VK_END, VK_PRIOR, VK_NEXT, VK_HOME, VK_UP}) {
    SCOPED_TRACE(key);
    Key(key);
    EXPECT_EQ(global.currentfolder, global.routefolder);
  }
  EXPECT_EQ(CurrentRow(), "  (..)");
  Key(WM_CHAR, 'l');  // the first letter of a name
  EXPECT_EQ(CurrentRow(), "line.csv");
  EXPECT_EQ(global.routefile, "");
  // The current row, not selected, is framed in the highlight colour.
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(PixelAt(Item(300), 200, 3 * 16),
            (testing::Pixel{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)}));

  Key(VK_HOME);
  Key(VK_DOWN);
  EXPECT_EQ(CurrentRow(), "  (sub)");
  Key(VK_RETURN);  // to the list, not to "Select"
  EXPECT_EQ(global.currentfolder, JoinPath(global.routefolder, "sub"));
  Key(VK_DOWN);
  EXPECT_EQ(CurrentRow(), "  (..)");  // the refilled list starts at its first row
  Key(VK_DOWN);
  Key(VK_SPACE);
  EXPECT_EQ(global.routefile, "inner.csv");
  Key(VK_UP);  // the route stays selected while the current row moves on
  Click(301, "Sprinter");
  EXPECT_TRUE(IsWindowEnabled(Item(302)));
  EXPECT_EQ(global.currentfolder, JoinPath(global.routefolder, "sub"));
}

TEST_F(MainWindowTest, ProcessOnlyWritesTheOutputRouteAndTheWindowStays) {
  Click(300, "line.csv");
  Click(301, "Sprinter");
  SelectAndLeaveWith(6);
  EXPECT_TRUE(work.Exists("routes/kvxtemp.csv"));
  EXPECT_TRUE(IsWindow(window.Handle()));
  EXPECT_EQ(Item(451), nullptr);  // the progress bar lives as long as the run
  EXPECT_TRUE(launcher.launches.empty());

  // Where the route went, until the next action.
  EXPECT_EQ(TextOf(Item(303)), "Route written to " + global.tempcsv);
  PostClick(301, "Sprinter");
  TakeMessages();
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindowTest, TechChartOffersToOpenTheChartAndItsResultEndsWithItsTime) {
  Click(300, "line.csv");
  Click(301, "Sprinter");
  const std::string chart = JoinPath(work.path(), "chart.html");
  ui.answers = {false, true};
  SelectAndLeaveWith(7);
  EXPECT_TRUE(opened.empty());  // No
  EXPECT_EQ(TextOf(Item(303)), "Chart written to " + chart);
  // The label's timer ends the result.
  ASSERT_TRUE(KillTimer(window.Handle(), 303));
  SendMessageW(window.Handle(), WM_TIMER, 303, 0);
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);

  SelectAndLeaveWith(7);
  EXPECT_EQ(opened, std::vector<std::string>{chart});  // Yes
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_TRUE(ui.entries[1].question);
  EXPECT_EQ(ui.entries[1].caption, "Tech chart");
  EXPECT_EQ(ui.entries[1].text, "Open the track chart in the browser?\n\n" + chart);
}

TEST_F(MainWindowTest, InputDuringARunIsDroppedNotActedOnAfterIt) {
  Click(300, "line.csv");
  Click(301, "Sprinter");
  // A click on "(sub)" made while the run goes on: the run holds the window, so it waits.
  WhileShown(
      "Starting options",
      [this](HWND dialog) {
        Press(dialog, 6);
        PostClick(300, "  (sub)");
      },
      [this] {
        SendMessageW(Item(302), BM_CLICK, 0, 0);
        return 0;
      });
  ASSERT_TRUE(work.Exists("routes/kvxtemp.csv"));
  TakeMessages();
  EXPECT_EQ(global.currentfolder, global.routefolder);
  {
    // A message box of the run takes the queue's messages meanwhile.
    InputDrop drop(window.Handle());
    PostClick(300, "  (sub)");
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    EXPECT_EQ(global.currentfolder, global.routefolder);
  }
  EXPECT_EQ(global.routefile, "line.csv");
  EXPECT_TRUE(IsWindowEnabled(Item(302)));

  PostClick(300, "  (sub)");  // after the run the list takes clicks again
  TakeMessages();
  EXPECT_EQ(global.currentfolder, JoinPath(global.routefolder, "sub"));
}

TEST_F(MainWindowTest, OnlyASimulatorThatStartedClosesTheWindow) {
  for (bool starts : {false, true}) {
    SCOPED_TRACE(starts ? "starts" : "does not start");
    launcher.succeed = starts;
    Click(300, "line.csv");
    Click(301, "Sprinter");
    SelectAndLeaveWith(1);
    EXPECT_EQ(launcher.launches.size(), starts ? 2u : 1u);
    EXPECT_EQ(window.Handle() == nullptr, starts);
    EXPECT_EQ(ui.entries.size(), 1u);  // "Could not start the simulator:"
  }
}

TEST_F(MainWindowTest, ConfigureGoesBackToTheRouteFolderWhateverItsResult) {
  Click(300, "  (sub)");
  Click(300, "inner.csv");
  Click(301, "Sprinter");
  ASSERT_TRUE(IsWindowEnabled(Item(302)));
  WhileShown(
      "Configure KVX", [](HWND dialog) { Press(dialog, 406); },
      [this] {
        SendMessageW(window.Handle(), WM_COMMAND, 102, 0);
        return 0;
      });
  EXPECT_EQ(global.currentfolder, global.routefolder);
  EXPECT_EQ(Rows(300).size(), 5u);
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
}

TEST_F(MainWindowTest, DoubleClickOnARouteFileShowsItsInformation) {
  Click(300, "line.csv");
  WhileShown(
      "Route information",
      [](HWND dialog) {
        EXPECT_EQ(ItemTextOf(dialog, 601), "A short line");
        Press(dialog, 1);
      },
      [this] {
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(300, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(Item(300)));
        return 0;
      });
}

TEST_F(MainWindowTest, TheProgressBarLiesOverTheLabelAndSelectWhileItLives) {
  {
    ProgressBarSink progress(window.Handle());
    HWND bar = Item(451);
    ASSERT_NE(bar, nullptr);
    wchar_t name[32] = {};
    GetClassNameW(bar, name, 32);
    EXPECT_EQ(std::wstring(name), L"msctls_progress32");
    EXPECT_TRUE(SamePlace(PlaceInClient(bar), 5, 5, 620, 22));
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 100);
    progress.SetPosition(40);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(GetWindow(bar, GW_HWNDFIRST), bar);  // the top of the window's controls
  }
  EXPECT_EQ(Item(451), nullptr);
}

}  // namespace
}  // namespace korvex
