#pragma once

namespace korvex {

// Whether the user's session names a desktop display that windows can be opened on; false, for
// example, in a remote terminal without one.
bool DesktopDisplayAvailable();

}  // namespace korvex
