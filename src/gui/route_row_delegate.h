#pragma once

#include "gui/elided_row_delegate.h"

namespace korvex {

// The item data role that holds a row's text as the bytes it was listed with.
inline constexpr int kEntryBytesRole = Qt::UserRole;

// Draws the route list's rows: 16 pixels high, filled with the colour of their kind, the text 2
// pixels from the left and centred in height, and a dotted focus rectangle around the selected
// row in place of any other highlight. The keyboard's current row, when it is another, has a
// thin frame in the highlight colour.
class RouteRowDelegate : public ElidedRowDelegate {
 public:
  using ElidedRowDelegate::ElidedRowDelegate;

  static constexpr int kRowHeight = 16;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  int TextWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace korvex
