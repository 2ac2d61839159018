#pragma once

#include <string>

namespace korvex {

// Times of day count the seconds after midnight, below this.
inline constexpr int kSecondsPerDay = 86400;

// The simulator's clock notation ("9.3000" is 09:30:00) and seconds after midnight.
int BVETime2Sec(const std::string& text);
int BVETime2Sec(float value);
// Writes seconds as "%2.4f" time text into out; returns its length. Negative counts are brought
// into the day like counts past midnight.
int Sec2BVETime(std::string& out, int seconds);
// Applies the timetable options (ease strictness, start time) to a time text in place. reference
// is -1 until the first time of the run has been converted. Ease stretches the time after the
// reference, counted across midnight when the route runs past it.
void ReCalculateTime(std::string& text, int& reference);

}  // namespace korvex
