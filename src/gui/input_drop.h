#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace korvex {

// The user's input (a click, a key, the wheel, a shortcut) to window or a control in it.
bool IsUserInputTo(const QWidget& window, QObject* watched, const QEvent& event);

// While one lives, the user's input to a window and the controls in it (clicks, keys, the wheel,
// shortcuts) is dropped, not kept for later: a processing run holds the window, and what is
// clicked or typed meanwhile is not acted on when the run ends. What is still waiting when it
// ends is dropped with it. Other windows, such as the message boxes of the run, take input.
class InputDrop : public QObject {
 public:
  explicit InputDrop(QWidget* window);
  ~InputDrop() override;
  InputDrop(const InputDrop&) = delete;
  InputDrop& operator=(const InputDrop&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace korvex
