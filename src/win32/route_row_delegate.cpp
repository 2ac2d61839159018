#include "win32/route_row_delegate.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include "shell/route_list.h"
#include "win32/display_text.h"

namespace korvex {

namespace {

constexpr int kTextIndent = 2;

}  // namespace

void DrawRouteRow(std::intptr_t request, const ListRows& rows) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(request);
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows.rows.size()) return;
  if ((item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0) return;
  const std::string* entry = rows.Entry(item.itemID);
  const RowColour colour = entry == nullptr ? RowColour{} : RouteRowColour(*entry);
  const std::wstring text = DisplayText(rows.rows[item.itemID]);
  HDC dc = item.hDC;
  RECT row = item.rcItem;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const COLORREF background = SetBkColor(dc, RGB(colour.red, colour.green, colour.blue));
  const COLORREF foreground = SetTextColor(dc, RGB(0, 0, 0));  // every row colour is light
  ExtTextOutW(dc, row.left + kTextIndent, (row.top + row.bottom - metrics.tmHeight) / 2,
              ETO_OPAQUE | ETO_CLIPPED, &row, text.c_str(), static_cast<UINT>(text.size()),
              nullptr);
  SetTextColor(dc, foreground);
  SetBkColor(dc, background);
  if (static_cast<std::intptr_t>(item.itemID) == rows.selected) {
    DrawFocusRect(dc, &row);
  } else if ((item.itemState & ODS_FOCUS) != 0) {
    FrameRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
}

}  // namespace korvex
