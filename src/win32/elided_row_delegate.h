#pragma once

#include <cstdint>
#include <string>

#include "win32/list_rows.h"

// The system's device context, named without <windows.h> as window_handle.h names its window.
struct HDC__;

namespace korvex {

// The main window's lists draw their rows themselves, on one line within the list's width: a
// text too long for its row is shortened in the middle, and RowToolTip shows it whole.

// How far a row's text lies inside the row's left and right edges, in pixels.
inline constexpr int kRowTextIndent = 2;

// A row's text as it is drawn in a row rowWidth pixels wide with the device context's font: the
// whole text when it fits between the indents, else shortened in its middle (ElideMiddle).
std::wstring ShownRowText(HDC__* dc, const std::wstring& text, int rowWidth);

// Fills the row that a draw request of a list names (the message's parameter) with background
// and draws text on it in foreground, both colours of the system (COLORREF): kRowTextIndent
// pixels in, centred in the row's height, as ShownRowText shows it.
void DrawRowText(std::intptr_t request, const std::string& text, unsigned long background,
                 unsigned long foreground);

// Draws the row that a draw request of the train list names, with rows holding what the list
// shows: in the system's colours of a list, highlighted when selected, with a focus rectangle
// around the current row while the list has the focus and shows it. A request for no row (an
// empty list) draws nothing.
void DrawElidedRow(std::intptr_t request, const ListRows& rows);

}  // namespace korvex
