#pragma once

#include <QListWidget>
#include <QPersistentModelIndex>

namespace korvex {

// The route list's input. A click acts on its row at once, as the list always has: selecting a
// folder entry enters the folder. The keyboard's moves (arrows, Page Up and Down, Home and End,
// the first letters of a name) only move the current row, so that the way to a route does not
// enter every folder it passes; Enter or Space then act on the current row as a click does. The
// second click of a double-click acts on no row: after the first entered a folder, the row under
// the pointer belongs to the new folder.
class RouteListWidget : public QListWidget {
  Q_OBJECT

 public:
  using QListWidget::QListWidget;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPersistentModelIndex pressed_;  // the row of the last press, invalid once the list was refilled
};

}  // namespace korvex
