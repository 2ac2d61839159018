/*
 * Runs DesktopDisplayAvailable under different values of the two display variables; either one is
 * enough, and an empty value counts as none.
 */
#include "platform/desktop_display.h"

#include <gtest/gtest.h>

#include "support/scoped_environment.h"

namespace korvex {
namespace {

using testing::ScopedEnvironment;

TEST(DesktopDisplayTest, AnX11OrAWaylandDisplayIsADisplay) {
  struct Case {
    const char* x11;
    const char* wayland;
    bool available;
  } cases[] = {
      {nullptr, nullptr, false},
      {"", "", false},
      {":0", nullptr, true},
      {nullptr, "wayland-0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.x11 ? c.x11 : "unset") << " / " << (c.wayland ? c.wayland : "unset"));
    // Both variables are set up in each case, so that the display of the session running the tests
    // cannot decide the result.
    ScopedEnvironment x11("DISPLAY", c.x11);
    ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
    EXPECT_EQ(DesktopDisplayAvailable(), c.available);
  }
}

}  // namespace
}  // namespace korvex
