/*
 * Fills a list box and its ListRows in step, so that a row number of the box is also an index into
 * the stored texts.
 */
#include "win32/list_rows.h"

#include "platform/windows_api.h"

#include "shell/list_order.h"
#include "win32/display_text.h"

namespace korvex {

namespace {

void AddRow(HWND list, ListRows& shown, const std::string& text) {
  // Stored first, so that a draw request sent while the box adds the row already finds its text.
  shown.rows.push_back(text);
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DisplayText(text).c_str()));
}

}  // namespace

const std::string* ListRows::Entry(std::intptr_t row) const {
  // With a notice, row 0 gives null and the first entry is row 1; without one, row 0 is an entry.
  // The first test also catches -1, before the cast would make it huge.
  if (row < (notice ? 1 : 0) || static_cast<size_t>(row) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(row)];
}

void ShowRows(WindowHandle list, const ListContent& content, ListRows& shown) {
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  shown.rows.clear();
  shown.notice = !content.notice.empty();
  shown.selected = -1;
  if (shown.notice) AddRow(list, shown, content.notice);
  for (size_t i : ListOrder(content.entries)) AddRow(list, shown, content.entries[i]);
}

std::intptr_t SelectedRow(WindowHandle list) {
  return SendMessageW(list, LB_GETCURSEL, 0, 0);
}

}  // namespace korvex
