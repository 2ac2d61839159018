#include "core/pass_progress.h"

#include <cstdint>

#include "platform/progress_sink.h"

namespace korvex {

void PassProgress::Report(int position) {
  if (!sink_ || total_ <= 0) {
    // Nothing to report to: no position ever needs another look.
    from_ = INT32_MIN;
    to_ = INT32_MAX;
    return;
  }
  const int64_t total = total_;
  const int64_t percent = static_cast<int64_t>(position) * 100 / total;
  // The first and one past the last position with this percentage (ceil(percent * total / 100)).
  from_ = static_cast<int>((percent * total + 99) / 100);
  to_ = static_cast<int>(((percent + 1) * total + 99) / 100);
  sink_->SetPosition(static_cast<int>(percent));
}

}  // namespace korvex
