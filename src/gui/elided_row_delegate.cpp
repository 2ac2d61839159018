#include "gui/elided_row_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace korvex {

QSize ElidedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  // The list makes a row as wide as itself when the row asks for less.
  return QSize(1, QStyledItemDelegate::sizeHint(option, index).height());
}

bool ElidedRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) {
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  if (option.fontMetrics.horizontalAdvance(text) > TextWidth(option, index)) {
    QToolTip::showText(event->globalPos(), text, view);
  } else {
    QToolTip::hideText();
  }
  return true;
}

int ElidedRowDelegate::TextWidth(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // The style draws the text inside its text rectangle, a focus frame's margin from each side.
  QStyleOptionViewItem shown(option);
  initStyleOption(&shown, index);
  const QWidget* widget = option.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  return style->subElementRect(QStyle::SE_ItemViewItemText, &shown, widget).width() - 2 * margin;
}

}  // namespace korvex
