/*
 * Checks which percentages reach the progress sink as a pass moves through its input, using a sink
 * that keeps each value it is given. The cases cover skipped percentages, moving backwards,
 * jumping ahead with NextReport, and having no sink or no input.
 */
#include "core/pass_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/progress_sink.h"

namespace korvex {
namespace {

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

// With a total of 200, positions 2 and 3 both give 1 %, so only the first is reported. With 1000,
// position 500 covers 500 to 509, which keeps 505 silent, while 100 falls outside and reports 10.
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

// Updating only at each NextReport gives what updating at every position gives.
TEST(PassProgressTest, NextReportIsWhereTheNextChangeIsReported) {
  // Totals below 100 skip percentages, and 1013 does not divide evenly, which tests the rounding
  // of the range limits.
  for (int total : {1, 3, 7, 200, 1013}) {
    RecordingSink everyPosition;
    RecordingSink atNextReport;
    PassProgress each(&everyPosition, total);
    PassProgress jumping(&atNextReport, total);
    for (int position = 1; position <= total; ++position) each.Update(position);
    // Position 0 lies outside the empty range of a new object, so the first NextReport gives 1,
    // where the other loop starts.
    for (int position = 0; position < total;) {
      position = std::min(jumping.NextReport(position), total);
      jumping.Update(position);
    }
    EXPECT_EQ(atNextReport.positions, everyPosition.positions) << total;
  }
}

// A total of 0 must be caught before the percentage is computed, as it is the divisor.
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
