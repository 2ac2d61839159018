#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/state_fixture.h"
#include "win32/window_handle.h"

namespace korvex::testing {

// The state of a test of the Windows desktop: FreshState, on a desktop of this test program's own
// (Wine starts one for it on the program's X display), with the program's message queue emptied
// afterwards. Windows() is false where no window can be opened (no X display under Wine); such a
// test skips with that reason.
class Win32Test : public FreshStateTest {
 protected:
  Win32Test();
  ~Win32Test() override;
  void SetUp() override;
};

// Runs action on the shown dialog or message box of this program with that caption as soon as it
// is up, from inside the modal loop that shows it, while show() shows it; what show() returns.
// A box that does not come up within ten seconds fails the test and ends the modal loop.
int WhileShown(const std::string& caption, const std::function<void(WindowHandle)>& action,
               const std::function<int()>& show);

// Presses the button of the dialog as a click does, once the dialog's modal loop takes messages.
void Press(WindowHandle dialog, int button);

// A dialog item's text as the user sees it, in Korvex's bytes.
std::string ItemTextOf(WindowHandle dialog, int id);

// The colour of the pixel at x, y of the window's client area, as red, green and blue.
struct Pixel {
  int red, green, blue;
  bool operator==(const Pixel&) const = default;
};
Pixel PixelAt(WindowHandle window, int x, int y);

}  // namespace korvex::testing
