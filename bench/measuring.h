#pragma once

#include <functional>
#include <vector>

namespace korvex::bench {

// Wall and processor time in milliseconds.
struct Took {
  double wall = -1;
  double cpu = -1;
};

// The processor time (user and system, all threads) of this process so far.
double ProcessorMilliseconds();
// What work took.
Took Measure(const std::function<void()>& work);
// The middle value (the mean of the two middle ones for an even count); -1 for none.
double Median(std::vector<double> values);

}  // namespace korvex::bench
