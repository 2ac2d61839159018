#include "core/bve_time.h"

#include <cmath>
#include <cstdlib>

#include "core/settings.h"
#include "core/text.h"

namespace korvex {

namespace {

// Ease strictness stretches every time after the reference by this factor; it is exactly the
// double 1.06 - 1, a little more than 0.06, so that 50 s gain exactly 3 s.
constexpr double kEaseFactor = 1.06 - 1.0;
// Times given as numbers from this size on are not times of day; they read as midnight rather
// than as a number of hours that no text of the simulator's notation holds.
constexpr float kMaxTimeValue = 1e9f;

// How long after reference the time of day t comes. A time more than half a day before the
// reference belongs to the next day: the route has run past midnight (23:50 to 0:02 is 12
// minutes). A time less than that before the reference stays before it, as a preceding train's
// time just ahead of the first station does.
int SecondsAfter(int reference, int t) {
  int difference = t - reference;
  if (difference < -kSecondsPerDay / 2) difference += kSecondsPerDay;
  return difference;
}

}  // namespace

int BVETime2Sec(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  long long hours = std::strtoll(start, &end, 10);
  char digits[4] = {'0', '0', '0', '0'};
  if (end == start) {
    hours = 0;
  } else if (*end == '.') {
    for (int i = 0; i < 4 && end[1 + i] != '\0'; ++i) digits[i] = end[1 + i];
  }
  long long minutes = (digits[0] - '0') * 10 + (digits[1] - '0');
  long long seconds = (digits[2] - '0') * 10 + (digits[3] - '0');
  long long total = static_cast<long long>(SaturatingInt(static_cast<double>(hours))) * 3600 +
                    minutes * 60 + seconds;
  return static_cast<int>(total % kSecondsPerDay);
}

int BVETime2Sec(float value) {
  if (!(std::fabs(value) < kMaxTimeValue)) return 0;
  double number = static_cast<double>(value);
  return BVETime2Sec(value < 10.0f ? Format("0%1.4f", number) : Format("%2.4f", number));
}

int Sec2BVETime(std::string& out, int seconds) {
  // A count before midnight belongs to the previous day, as one past midnight to the next.
  int s = seconds % kSecondsPerDay;
  if (s < 0) s += kSecondsPerDay;
  int hours = s / 3600;
  int minutes = (s / 60) % 60;
  int rest = s % 60;
  out = Format("%2.4f", hours + minutes * 0.01 + rest * 0.0001);
  return static_cast<int>(out.size());
}

void ReCalculateTime(std::string& text, int& reference) {
  if (text.size() < 2) return;
  int t = BVETime2Sec(text);
  if (reference == -1) reference = t;
  if (global.easestrict != 0) t += SaturatingInt(SecondsAfter(reference, t) * kEaseFactor);
  long long shifted = t;
  if (global.timetablemode != kTimetableDefault)
    shifted += static_cast<long long>(global.starttime) - reference;
  Sec2BVETime(text, static_cast<int>(shifted % kSecondsPerDay));
}

}  // namespace korvex
