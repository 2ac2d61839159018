/*
 * Paints one row of the route list from a draw request: first the text on the colour of its entry,
 * then a frame for the selected row or for the keyboard's current one.
 */
#include "win32/route_row_delegate.h"

#include "platform/windows_api.h"

#include "shell/route_list.h"
#include "win32/elided_row_delegate.h"

namespace korvex {

void DrawRouteRow(std::intptr_t request, const ListRows& rows) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(request);
  // An empty list sends -1 as its row, which is the largest number in the unsigned itemID.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows.rows.size()) return;
  if ((item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0) return;
  const std::string* entry = rows.Entry(item.itemID);
  const RowColour colour = entry == nullptr ? RowColour{} : RouteRowColour(*entry);
  DrawRowText(request, rows.rows[item.itemID], RGB(colour.red, colour.green, colour.blue),
              RGB(0, 0, 0));  // every row colour is light
  // DrawFocusRect inverts the pixels it covers, so it has to follow the freshly painted row; a
  // second call would erase it.
  if (static_cast<std::intptr_t>(item.itemID) == rows.selected) {
    DrawFocusRect(item.hDC, &item.rcItem);
  } else if ((item.itemState & ODS_FOCUS) != 0) {
    FrameRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
}

}  // namespace korvex
