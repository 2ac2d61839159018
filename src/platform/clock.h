#pragma once

namespace korvex {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Seconds since the epoch, for seeding the random generator.
long long NowSeconds();

// The local time of day (the real-time timetable start).
TimeOfDay LocalTimeOfDay();

// Tests fix the time of day; a null function restores the real clock.
using TimeOfDaySource = TimeOfDay (*)();
void SetTimeOfDaySourceForTesting(TimeOfDaySource source);

}  // namespace korvex
