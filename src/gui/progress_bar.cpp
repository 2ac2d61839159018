#include "gui/progress_bar.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace korvex {

ProgressBarSink::ProgressBarSink(QWidget* window) : bar_(window) {
  bar_.setObjectName(QStringLiteral("progressBar451"));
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
  // The run holds the user-interface thread: let the window repaint, but take no input meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace korvex
