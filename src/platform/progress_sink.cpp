/*
 * Draws a text progress bar that overwrites itself on one line, remembering the last position so
 * that repeated values cost no output.
 */
#include "platform/progress_sink.h"

#include <algorithm>
#include <string>

#include "platform/terminal.h"

namespace korvex {

namespace {
constexpr int kBarWidth = 40;
}  // namespace

TerminalProgressBar::TerminalProgressBar() : enabled_(ErrorOutputIsTerminal()), out_(stderr) {}

TerminalProgressBar::TerminalProgressBar(std::FILE* out) : enabled_(out != nullptr), out_(out) {}

TerminalProgressBar::~TerminalProgressBar() {
  // A position still at -1 means nothing was drawn, so there is no line to end.
  if (enabled_ && last_ >= 0) {
    std::fputc('\n', out_);
    std::fflush(out_);
  }
}

void TerminalProgressBar::SetPosition(int position) {
  position = std::clamp(position, 0, 100);
  if (position == last_) return;
  last_ = position;
  if (!enabled_) return;
  // At 55 this gives 55 * 40 / 100 = 22 marks and 18 dots.
  int filled = position * kBarWidth / 100;
  std::string bar(static_cast<size_t>(filled), '#');
  bar.append(static_cast<size_t>(kBarWidth - filled), '.');
  std::fprintf(out_, "\r[%s] %3d%%", bar.c_str(), position);
  std::fflush(out_);
}

}  // namespace korvex
