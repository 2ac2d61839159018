#pragma once

#include <cstdio>

namespace korvex {

// The progress indicator handed to every pipeline stage: 0 to 100 over the stage's own pass.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void SetPosition(int position) = 0;
};

class NullProgressSink : public ProgressSink {
 public:
  void SetPosition(int) override {}
};

// A bar on standard error, drawn only when standard error is a terminal and redrawn only when
// the value changes. The destructor ends the bar's line.
class TerminalProgressBar : public ProgressSink {
 public:
  TerminalProgressBar();
  // Draws on out whether or not it is a terminal (null: never draws).
  explicit TerminalProgressBar(std::FILE* out);
  ~TerminalProgressBar() override;
  TerminalProgressBar(const TerminalProgressBar&) = delete;
  TerminalProgressBar& operator=(const TerminalProgressBar&) = delete;
  void SetPosition(int position) override;

 private:
  bool enabled_;
  std::FILE* out_;
  int last_ = -1;
};

}  // namespace korvex
