#include "core/pass_progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/progress_sink.h"

namespace korvex {
namespace {

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

TEST(PassProgressTest, ReportsEachChangeOfThePercentageOnce) {
  struct Case {
    int total;
    std::vector<int> reads;
    std::vector<int> reported;
  };
  const Case cases[] = {
      {200, {1, 2, 3, 4, 5, 199, 200}, {0, 1, 2, 99, 100}},
      {3, {1, 2, 3}, {33, 66, 100}},
      // A repeat section reads part of its input again: the bar goes back with it.
      {1000, {500, 505, 100, 109, 110, 1000}, {50, 10, 11, 100}},
  };
  for (const Case& c : cases) {
    RecordingSink sink;
    PassProgress progress(&sink, c.total);
    for (int position : c.reads) progress.Update(position);
    EXPECT_EQ(sink.positions, c.reported) << c.total;
  }
}

TEST(PassProgressTest, WithoutSinkOrInputNothingIsReported) {
  RecordingSink sink;
  PassProgress empty(&sink, 0);
  empty.Update(0);
  EXPECT_TRUE(sink.positions.empty());
  PassProgress none(nullptr, 10);
  none.Update(5);  // must not fail
}

}  // namespace
}  // namespace korvex
