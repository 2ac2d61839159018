#pragma once

#include <QElapsedTimer>
#include <QProgressBar>

#include "gui/input_drop.h"
#include "platform/progress_sink.h"

class QWidget;

namespace korvex {

// The progress bar of a processing run: 620 x 22 pixels at 5,5 of the main window, over its
// label and its "Select" button, for as long as the sink lives. Each stage runs it from 0 to 100.
// Meanwhile the window repaints but drops the user's input (InputDrop).
class ProgressBarSink : public ProgressSink {
 public:
  explicit ProgressBarSink(QWidget* window);
  void SetPosition(int position) override;

  QProgressBar& bar() { return bar_; }

 private:
  static constexpr qint64 kRepaintMilliseconds = 100;

  QProgressBar bar_;
  InputDrop drop_;  // after the bar, so that the input left at the end is dropped while it shows
  int last_ = -1;
  QElapsedTimer sinceRepaint_;
};

}  // namespace korvex
