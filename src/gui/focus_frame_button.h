#pragma once

#include <QPushButton>

namespace korvex {

// A push button that shows when it has the focus with a dotted frame inside its edge. The desktop
// style marks a default button and a focused one alike, so that "Select", the main window's
// default button, would never show its focus.
class FocusFrameButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvex
