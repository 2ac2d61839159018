#pragma once

#include "platform/progress_sink.h"
#include "win32/input_drop.h"
#include "win32/window_handle.h"

namespace korvex {

// The progress bar of a processing run: the common controls' progress bar, 620 x 22 pixels at
// 5,5 of the main window, over its label and its "Select" button, for as long as the sink lives.
// Each stage runs it from 0 to 100; it is redrawn at once, since the run holds the window's
// thread. Meanwhile the window drops the user's input (InputDrop).
// Makes the progress bar's window class known: loads the common controls and registers their
// classes, once per program. The library is loaded when a window needs it, not with the program:
// under Wine, loading it touches the display of the desktop the program starts on, and a test
// program opens its windows on a desktop of its own. False when it could not be loaded.
bool LoadProgressBarClass();

class ProgressBarSink : public ProgressSink {
 public:
  explicit ProgressBarSink(WindowHandle window);
  ~ProgressBarSink() override;
  ProgressBarSink(const ProgressBarSink&) = delete;
  ProgressBarSink& operator=(const ProgressBarSink&) = delete;
  void SetPosition(int position) override;

  WindowHandle bar() const { return bar_; }

 private:
  WindowHandle bar_;
  InputDrop drop_;
  int last_ = -1;
};

}  // namespace korvex
