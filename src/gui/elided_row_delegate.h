#pragma once

#include <QStyledItemDelegate>

namespace korvex {

// Keeps a list's rows on one line within the list's width: a text too long for its row is
// shortened in the middle (the view's elide mode says how), with no horizontal scrolling, and its
// whole text is the row's tool tip.
class ElidedRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // A row is never wider than the list.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  // The room the text of the row at index has when drawn in option.
  virtual int TextWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace korvex
