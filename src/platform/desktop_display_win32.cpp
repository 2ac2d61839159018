#include "platform/desktop_display.h"

#include "platform/windows_api.h"

namespace korvex {

// The process's window station is the interactive one, whose desktop the user sees (a service's
// is not).
bool DesktopDisplayAvailable() {
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  return station != nullptr &&
         GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) != 0 &&
         (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace korvex
