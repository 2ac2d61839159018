#pragma once

namespace korvex {

// Gives every window of the application Korvex's icon: the main window, the dialogs and the
// message boxes, also one that opens without a window to belong to. Call once the QApplication
// exists.
void InstallApplicationIcon();

}  // namespace korvex
