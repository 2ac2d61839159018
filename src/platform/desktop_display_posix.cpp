#include "platform/desktop_display.h"

#include <cstdlib>

namespace korvex {

namespace {

bool HasEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

// An X11 or a Wayland display.
bool DesktopDisplayAvailable() {
  return HasEnvironment("DISPLAY") || HasEnvironment("WAYLAND_DISPLAY");
}

}  // namespace korvex
