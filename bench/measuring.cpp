#include "bench/measuring.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace korvex::bench {

double ProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

Took Measure(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const double startCpu = ProcessorMilliseconds();
  work();
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  return {wall.count(), ProcessorMilliseconds() - startCpu};
}

double Median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace korvex::bench
