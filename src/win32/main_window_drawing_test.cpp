// What the main window draws: its rows in their colours.
#include "win32/main_window.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <string>
#include <vector>

#include "shell/route_list.h"
#include "win32/main_window_test_support.h"

namespace korvex {
namespace {

using testing::MainWindowTest;
using testing::Pixel;
using testing::PixelAt;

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

}  // namespace
}  // namespace korvex
