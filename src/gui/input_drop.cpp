/*
 * An application-wide event filter that swallows mouse, key, wheel, shortcut and context menu
 * events for one window while the object lives.
 */
#include "gui/input_drop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace korvex {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsUserInputTo(const QWidget& window, QObject* watched, const QEvent& event) {
  if (!IsUserInput(event.type())) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // A dialog opened over the window is its own window(), so its input does not match here.
  return widget != nullptr && widget->window() == &window;
}

InputDrop::InputDrop(QWidget* window) : window_(*window->window()) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputDrop::~InputDrop() {
  // What came in during the run's last steps is delivered now, and dropped.
  QCoreApplication::processEvents();
  // Removed only after the queue is drained; in the other order the waiting clicks would reach the
  // window.
  QCoreApplication::instance()->removeEventFilter(this);
}

bool InputDrop::eventFilter(QObject* watched, QEvent* event) {
  return IsUserInputTo(window_, watched, *event);
}

}  // namespace korvex
