#include "gui/focus_frame_button.h"

#include <QPainter>

namespace korvex {

namespace {

// How far the frame lies inside the button's edge, clear of the style's own border.
constexpr int kFocusFrameInset = 3;

}  // namespace

void FocusFrameButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(kFocusFrameInset, kFocusFrameInset, -kFocusFrameInset - 1,
                                   -kFocusFrameInset - 1));
}

}  // namespace korvex
