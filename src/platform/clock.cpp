/*
 * Reads the system clock as seconds or as a local time of day. A source set by a test replaces
 * only the time of day; NowSeconds stays real.
 */
#include "platform/clock.h"

#include <ctime>

namespace korvex {

namespace {
TimeOfDaySource timeOfDaySource = nullptr;
}  // namespace

long long NowSeconds() {
  return static_cast<long long>(std::time(nullptr));
}

TimeOfDay LocalTimeOfDay() {
  if (timeOfDaySource) return timeOfDaySource();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  TimeOfDay result;
#ifdef _WIN32
  bool known = localtime_s(&local, &now) == 0;
#else
  bool known = localtime_r(&now, &local) != nullptr;
#endif
  // When the conversion fails, result keeps its zeros, which is midnight.
  if (known) {
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
  }
  return result;
}

void SetTimeOfDaySourceForTesting(TimeOfDaySource source) {
  timeOfDaySource = source;
}

}  // namespace korvex
