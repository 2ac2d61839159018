#include "gui/progress_bar.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStyle>
#include <QStyleFactory>

#include "gui/control_text.h"
#include "shell/main_window_state.h"

namespace korvex {

namespace {

// The plain style of the classic progress bar: the desktop's own style may animate the bar and
// paint it with gradients, which on a fast run costs more than the run itself.
QStyle* PlainBarStyle() {
  static QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
  return style;
}

}  // namespace

ProgressBarSink::ProgressBarSink(QWidget* window) : bar_(window), drop_(window) {
  bar_.setObjectName(ControlName(kProgressBar));
  if (QStyle* style = PlainBarStyle()) bar_.setStyle(style);
  bar_.setGeometry(5, 5, 620, 22);
  bar_.setRange(0, 100);
  bar_.setValue(0);
  bar_.setTextVisible(false);
  bar_.raise();
  bar_.show();
}

void ProgressBarSink::SetPosition(int position) {
  if (position == last_) return;
  last_ = position;
  bar_.setValue(position);
  // The run holds the user-interface thread: let the window repaint, and deliver the input that
  // came in, which drop_ drops, rather than leave it to be acted on after the run.
  // A repaint of the bar costs as much as several steps of a fast stage, so after the first the
  // window repaints at most every kRepaintMilliseconds.
  if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kRepaintMilliseconds) return;
  QCoreApplication::processEvents();
  sinceRepaint_.start();
}

}  // namespace korvex
