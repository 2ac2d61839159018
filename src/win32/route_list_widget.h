#pragma once

#include <cstdint>

#include "win32/window_handle.h"

namespace korvex {

// The route list's input, over the list box's own. A click acts on its row at once, as the list
// always has: selecting a folder entry enters the folder. The keyboard's moves (arrows, Page Up
// and Down, Home and End, the first letters of a name) only move the current row, the list box's
// selection, so that the way to a route does not enter every folder it passes; with no current
// row, a move goes to the first row. Enter or Space then act on the current row as a click does.
// The second click of a double-click acts on no row when the first refilled the list: the row
// under the pointer then belongs to the new folder.
//
// The list box tells its window of each change of its selection alike; Moving() tells the two
// apart while the window takes the notification.
class RouteListWidget {
 public:
  RouteListWidget() = default;
  RouteListWidget(const RouteListWidget&) = delete;
  RouteListWidget& operator=(const RouteListWidget&) = delete;

  // Takes over the input of the list box, which is destroyed before this is.
  void Attach(WindowHandle list);

  // The selection is being changed by a move of the keyboard: the current row moves, and
  // nothing acts on it.
  bool Moving() const { return moving_; }

 private:
  using WindowProcedure = std::intptr_t(__stdcall*)(WindowHandle, unsigned, std::uintptr_t,
                                                    std::intptr_t);
  static std::intptr_t __stdcall Procedure(WindowHandle list, unsigned message,
                                           std::uintptr_t wparam, std::intptr_t lparam);
  std::intptr_t HandleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
  std::intptr_t KeyDown(unsigned message, std::uintptr_t key, std::intptr_t lparam);
  std::intptr_t Pass(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

  WindowHandle list_ = nullptr;
  WindowProcedure original_ = nullptr;
  bool moving_ = false;
  std::intptr_t pressed_ = -1;  // the row of the last press; none once the list was refilled
};

}  // namespace korvex
