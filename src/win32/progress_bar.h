#pragma once

#include "platform/progress_sink.h"
#include "win32/input_drop.h"
#include "win32/window_handle.h"

namespace korvex {

// The progress bar of a processing run: the common controls' progress bar, 620 x 22 pixels at
// 5,5 of the main window, over its label and its "Select" button, for as long as the sink lives.
// Each stage runs it from 0 to 100; it is redrawn at once, since the run holds the window's
// thread. Meanwhile the window drops the user's input (InputDrop). Its class is known once
// LoadCommonControls has loaded it.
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
