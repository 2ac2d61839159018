#include "gui/route_list_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace korvex {

void RouteListWidget::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
      if (currentIndex().flags() & Qt::ItemIsSelectable) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
      }
      event->accept();
      return;
    default:
      break;
  }
  // Without a selection mode the list moves its current row and leaves the selection alone.
  const SelectionMode mode = selectionMode();
  setSelectionMode(NoSelection);
  QListWidget::keyPressEvent(event);
  setSelectionMode(mode);
}

void RouteListWidget::mousePressEvent(QMouseEvent* event) {
  pressed_ = indexAt(event->position().toPoint());
  QListWidget::mousePressEvent(event);
}

void RouteListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt takes a double-click away from the row first pressed for a press on the row now there.
  if (!pressed_.isValid() || indexAt(event->position().toPoint()) != pressed_) {
    event->accept();
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace korvex
