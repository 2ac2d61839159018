#pragma once

namespace korvex {

class ProgressSink;

// Reports how far a pass has read through its input, as a percentage, to the progress sink;
// the sink hears of it only when the percentage changes. A null sink is allowed.
class PassProgress {
 public:
  PassProgress(ProgressSink* sink, int total) : sink_(sink), total_(total) {}
  void Update(int position) {
    if (position < from_ || position >= to_) Report(position);
  }
  // The first position after position at which Update would report, were every position from
  // there reported one by one. A pass that reads a run of characters at once stops the run there.
  int NextReport(int position) const {
    return position >= from_ && position < to_ ? to_ : position + 1;
  }

 private:
  void Report(int position);

  ProgressSink* sink_;
  int total_;
  // The positions that give the percentage last reported: from_ <= position < to_.
  int from_ = 0;
  int to_ = 0;
};

}  // namespace korvex
