/*
 * Draws one row of an owner-drawn list box in answer to a draw request. DrawElidedRow picks the
 * row's bytes and the colours for its state, then passes them to DrawRowText, which converts the
 * text, has ShownRowText shorten it to the row's width and paints it. The focus rectangle comes
 * last, as the opaque fill would cover it.
 */
#include "win32/elided_row_delegate.h"

#include "platform/windows_api.h"

#include "shell/elided_text.h"
#include "win32/display_text.h"

namespace korvex {

namespace {

// Three full stops, as the system shortens texts: every font has them.
constexpr const wchar_t* kEllipsis = L"...";

}  // namespace

std::wstring ShownRowText(HDC dc, const std::wstring& text, int rowWidth) {
  // The indent counts on both sides: a row 200 pixels wide leaves 196 for text.
  const int room = rowWidth - 2 * kRowTextIndent;
  return ElideMiddle<std::wstring>(text, kEllipsis, [dc, room](const std::wstring& shown) {
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
    return size.cx <= room;
  });
}

void DrawRowText(std::intptr_t request, const std::string& text, unsigned long background,
                 unsigned long foreground) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(request);
  HDC dc = item.hDC;
  const RECT& row = item.rcItem;
  const std::wstring shown = ShownRowText(dc, DisplayText(text), row.right - row.left);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const COLORREF oldBackground = SetBkColor(dc, background);
  const COLORREF oldForeground = SetTextColor(dc, foreground);
  // ETO_OPAQUE fills the whole row along with the text, so nothing erases it beforehand. A row
  // from 16 to 32 with a font 13 high puts the text's top at (48 - 13) / 2 = 17.
  ExtTextOutW(dc, row.left + kRowTextIndent, (row.top + row.bottom - metrics.tmHeight) / 2,
              ETO_OPAQUE | ETO_CLIPPED, &row, shown.c_str(), static_cast<UINT>(shown.size()),
              nullptr);
  SetTextColor(dc, oldForeground);
  SetBkColor(dc, oldBackground);
}

void DrawElidedRow(std::intptr_t request, const ListRows& rows) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(request);
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows.rows.size()) return;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  DrawRowText(request, rows.rows[item.itemID],
              GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW),
              GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    DrawFocusRect(item.hDC, &item.rcItem);
  }
}

}  // namespace korvex
