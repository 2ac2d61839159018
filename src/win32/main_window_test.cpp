/*
 * Drives the real main window through messages, as mouse, keys and menu would, and checks the
 * outcome in the controls, in global's fields and in the fixture's records of launches, questions
 * and opened charts. Clicks are either sent, so that they act at once, or posted, so that they
 * wait in the queue for the message loop. A modal dialog runs inside the call that opens it, so
 * such tests hand WhileShown both what to do in the dialog and the call. The controls are 300 for
 * the routes, 301 for the trains, 302 for "Select" and 303 for the label.
 */
#include "win32/main_window.h"

#include "platform/windows_api.h"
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
#include "win32/main_window_test_support.h"
#include "win32/progress_bar.h"

namespace korvex {
namespace {

using testing::ItemTextOf;
using testing::MainWindowTest;
using testing::PixelAt;
using testing::Press;
using testing::WhileShown;

// GetWindowRect answers in screen coordinates. The rectangle is mapped as its two corner points,
// hence the count of 2, from the screen (null) to the client area of the control's parent.
RECT PlaceInClient(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// Right and bottom lie just outside a RECT, so the plain differences are its width and height.
bool SamePlace(const RECT& place, int x, int y, int width, int height) {
  return place.left == x && place.top == y && place.right - place.left == width &&
         place.bottom - place.top == height;
}

// The parameter by says how item is meant: MF_BYPOSITION counts from 0, MF_BYCOMMAND takes the
// command's number. The text keeps the "&" before its access key.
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
  // Without WS_THICKFRAME the user cannot drag the border to another size, which suits controls at
  // fixed places.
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
  // Both folders are set: routefolder is the configured one, currentfolder the one navigation
  // moves through.
  global.currentfolder = global.routefolder;
  global.trainfolder = JoinPath(work.path(), "bve\\train");
  Reopen();
  EXPECT_EQ(Rows(300), std::vector<std::string>{"Folder not found: " + global.routefolder +
                                                ", use Menu > Configure"});
  EXPECT_EQ(Rows(301), std::vector<std::string>{"Folder not found: " + global.trainfolder +
                                                ", use Menu > Configure"});
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);

  // The notice is a row like others to the list box, so a click on it could select it. Both lists
  // must end with LB_ERR, no selection, and no name may reach global.
  Click(300, Rows(300)[0]);
  Click(301, Rows(301)[0]);
  EXPECT_EQ(SelectedRowOf(300), LB_ERR);
  EXPECT_EQ(SelectedRowOf(301), LB_ERR);
  EXPECT_EQ(global.routefile, "");
  EXPECT_EQ(global.trainname, "");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
}

// Each step is checked in global and in the list; after going back there are five rows again: the
// parent entry, "sub" and three files.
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
  // Entering a folder takes the route selection away, so "Select" is disabled again although the
  // train list was not touched.
  Click(300, "  (sub)");
  EXPECT_FALSE(IsWindowEnabled(Item(302)));
}

TEST_F(MainWindowTest, KeysMoveTheCurrentRowAndEnterOrSpaceActOnIt) {
  Key(VK_DOWN);  // a list without a current row starts at its first
  EXPECT_EQ(CurrentRow(), "  (..)");
  // These keys pass over folder rows without entering them. Home and then Up end on the first row,
  // since Up has nowhere further to go.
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
  // "line.csv" is row 3, counted from 0, and rows are 16 pixels high, so y = 48 is its top line,
  // where the frame runs.
  EXPECT_EQ(PixelAt(Item(300), 200, 3 * 16),
            (testing::Pixel{GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)}));

  // From the first row one step down reaches the folder "sub", whatever row was current before.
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
  // Posted rather than sent, so that the click passes through the window's own message loop in
  // TakeMessages.
  PostClick(301, "Sprinter");
  TakeMessages();
  EXPECT_EQ(TextOf(Item(303)), global.routefolder);
  EXPECT_TRUE(opened.empty());
}

TEST_F(MainWindowTest, TechChartOffersToOpenTheChartAndItsResultEndsWithItsTime) {
  Click(300, "line.csv");
  Click(301, "Sprinter");
  const std::string chart = JoinPath(work.path(), "chart.html");
  // One answer for each run: the first declines to open the chart, the second accepts. Both
  // questions are recorded, so the second run's is entries[1].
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

// Two cases are covered: a click still queued when the run ends, and one that a message loop
// dispatches while an InputDrop lives. In both the folder, the route and "Select" must stay as
// they were.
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
  // Proves that the run took place; otherwise the unchanged folder below would say nothing about
  // dropped input.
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
  // The failing start comes first, because a successful one closes the window that the next pass
  // would need. The counts add up over both passes: the launcher records the failed launch too, so
  // 1 becomes 2, while the one error message stays the only entry.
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

// Starts in "sub" with a route and a train selected, so that the return to the route folder and
// the loss of the selection both show.
TEST_F(MainWindowTest, ConfigureGoesBackToTheRouteFolderWhateverItsResult) {
  Click(300, "  (sub)");
  Click(300, "inner.csv");
  Click(301, "Sprinter");
  ASSERT_TRUE(IsWindowEnabled(Item(302)));
  WhileShown(
      "Configure KVX", [](HWND dialog) { Press(dialog, 406); },
      [this] {
        // A menu command arrives with its number in the low word and 0 in the high word, so plain
        // 102 is "Configure".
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
        // The notification a list box sends its parent on a double click: the control's number in
        // the low word, LBN_DBLCLK in the high word. The call returns only after the dialog is
        // closed.
        SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(300, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(Item(300)));
        return 0;
      });
}

// The bar covers x from 5 to 625 and y from 5 to 27. The label and "Select" together span 6 to 624
// and 6 to 26, so it overlaps them by one pixel on each side.
TEST_F(MainWindowTest, TheProgressBarLiesOverTheLabelAndSelectWhileItLives) {
  {
    ProgressBarSink progress(window.Handle());
    HWND bar = Item(451);
    ASSERT_NE(bar, nullptr);
    wchar_t name[32] = {};
    GetClassNameW(bar, name, 32);
    EXPECT_EQ(std::wstring(name), L"msctls_progress32");
    EXPECT_TRUE(SamePlace(PlaceInClient(bar), 5, 5, 620, 22));
    // With FALSE, PBM_GETRANGE returns the upper limit of the range.
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 100);
    progress.SetPosition(40);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(GetWindow(bar, GW_HWNDFIRST), bar);  // the top of the window's controls
  }
  // The sink's end takes the bar away, so GetDlgItem finds no such control any more.
  EXPECT_EQ(Item(451), nullptr);
}

}  // namespace
}  // namespace korvex
