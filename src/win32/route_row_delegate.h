#pragma once

#include <cstdint>

#include "win32/list_rows.h"

namespace korvex {

// The route list's rows are drawn by the main window: all of one height, each on the background
// of its kind of entry.
inline constexpr int kRouteRowHeight = 16;

// Draws the row that a draw request of the route list names (the message's parameter), with rows
// holding what the list shows: its text as DrawRowText draws it, on the colour of its kind of
// entry (a notice on white), a focus rectangle around the selected row and, when
// the keyboard's current row is another and the list has the focus, a thin frame in the
// highlight colour around that. A request for no row (an empty list), or for nothing the row
// shows, draws nothing.
void DrawRouteRow(std::intptr_t request, const ListRows& rows);

}  // namespace korvex
