/*
 * Paints the rows of the route list and gives them their fixed height. Each paint takes the row's
 * colour from the bytes stored under kEntryBytesRole but draws the display text, shortened in the
 * middle to the width TextWidth allows. A frame on top then marks the selected or the current row.
 */
#include "gui/route_row_delegate.h"

#include <QPainter>

#include "shell/route_list.h"

namespace korvex {

namespace {

constexpr int kTextIndent = 2;

}  // namespace

void RouteRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  if (!index.isValid()) return;
  const QRect row = option.rect;
  RowColour colour = RouteRowColour(index.data(kEntryBytesRole).toByteArray().toStdString());
  painter->save();
  painter->setClipRect(row);
  painter->fillRect(row, QColor(colour.red, colour.green, colour.blue));
  painter->setFont(option.font);
  painter->setPen(Qt::black);  // the row colours are all light
  // For a row at 32, 16 high, and text 13 high, top is (32 + 32 + 16 - 13) / 2 = 33. Text taller
  // than the row starts above it and is cut by the clip.
  const int textheight = option.fontMetrics.height();
  // The row's bottom edge lies one pixel below its last line, as in (top + bottom - height) / 2.
  const int top = (row.top() + row.top() + row.height() - textheight) / 2;
  const int width = TextWidth(option, index);
  painter->drawText(QRect(row.left() + kTextIndent, top, width, textheight),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                  Qt::ElideMiddle, width));
  painter->setBrush(Qt::NoBrush);
  if (option.state & QStyle::State_Selected) {
    painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is made
    // one smaller to stay within the row.
    painter->drawRect(row.adjusted(0, 0, -1, -1));
  } else if (option.state & QStyle::State_HasFocus) {
    // The keyboard's current row, which Enter or Space would act on.
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1));
    painter->drawRect(row.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QSize RouteRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  return QSize(ElidedRowDelegate::sizeHint(option, index).width(), kRowHeight);
}

int RouteRowDelegate::TextWidth(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return option.rect.width() - kTextIndent;
}

}  // namespace korvex
