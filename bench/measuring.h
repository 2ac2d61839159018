#pragma once

#include <functional>
#include <string>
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
// Starts program with args, its standard output into output (when given) or /dev/null; returns
// its wall and processor time, or -1 for both when it could not run or failed.
Took RunProgram(const std::vector<std::string>& args, std::string* output);
// The middle value (the mean of the two middle ones for an even count); -1 for none.
double Median(std::vector<double> values);

}  // namespace korvex::bench
