#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/route_list.h"
#include "win32/window_handle.h"

namespace korvex {

// What a list box of the main window shows: each row's bytes, in list order. A list's notice
// (ListContent::notice) is its first row and no entry: nothing acts on it.
struct ListRows {
  std::vector<std::string> rows;
  bool notice = false;
  // The row the user selected last (by a click, or by Enter or Space in the route list), which
  // may differ from the list box's selection, the keyboard's current row; -1 for none.
  std::intptr_t selected = -1;

  // The entry at a row of the list box; null for the notice and for no row.
  const std::string* Entry(std::intptr_t row) const;
};

// Fills the list box with the content: the notice, then the entries in list order.
void ShowRows(WindowHandle list, const ListContent& content, ListRows& shown);

// The row the list box has selected, or a negative number when it has none.
std::intptr_t SelectedRow(WindowHandle list);

}  // namespace korvex
