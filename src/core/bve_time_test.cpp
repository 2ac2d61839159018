/*
 * Checks the clock notation in both directions, then the rewriting of route times built on it. The
 * conversions depend on nothing but their argument and run over tables of cases. ReCalculateTime
 * also reads the global settings, so its tests use a fixture that resets them. Several of them
 * pass one reference from call to call: the first conversion at -1 sets it, and later times are
 * measured from it.
 */
#include "core/bve_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"

namespace korvex {
namespace {

// The digits after the point fill four places from the left and missing ones count as zero, so
// "9.3" is 30 minutes, not 3: 9 * 3600 + 30 * 60 = 34200. The sign goes with the hours alone, so
// "-0.0140" gives 60 + 40 = 100.
TEST(BveTimeTest, TextToSeconds) {
  struct Case {
    const char* text;
    int seconds;
  } cases[] =
      {
          {"9.3", 34200},
          {"9.3000", 34200},
          {"16.0545", 57945},
          {"9", 32400},
          {"24.0000", 0},
          {"09.30", 34200},
          {"9.03", 32580},
          {"23.5959", 86399},
          {"25.0000", 3600},
          {"-0.0140", 100},
          {"", 0},
          {"abc", 0},
          {" 7.15", 26100},
          {"-1.0000", -3600},  // a negative hour count stays negative, as the day's remainder
      };
  for (const Case& c : cases) EXPECT_EQ(BVETime2Sec(std::string(c.text)), c.seconds) << c.text;
}

// Values below 10 are written with a leading zero, so -1.5 turns into "0-1.5000"; parsing stops at
// the minus and leaves hour 0 without minutes. NaN, the infinities and sizes from 1e9 on give 0
// before any text is made.
TEST(BveTimeTest, NumberToSeconds) {
  struct Case {
    float value;
    int seconds;
  } cases[] = {
      {9.3f, 34200}, {16.05f, 57900},
      {0.0f, 0},     {23.5959f, 86399},
      {-1.5f, 0},    {1e9f, 0},
      {-1e12f, 0},   {NAN, 0},
      {INFINITY, 0}, {123456.0f, (123456 * 3600) % 86400},
  };
  for (const Case& c : cases) EXPECT_EQ(BVETime2Sec(c.value), c.seconds) << c.value;
}

TEST(BveTimeTest, SecondsToTextStaysInTheDay) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {
      {34200, "9.3000"}, {59400, "16.3000"}, {57945, "16.0545"},
      {0, "0.0000"},     {86400, "0.0000"},  {86399, "23.5959"},
      {90000, "1.0000"}, {-100, "23.5820"},  {-600, "23.5000"},
  };
  for (const Case& c : cases) {
    // Old content must be replaced, not appended to.
    std::string out = "stale";
    EXPECT_EQ(Sec2BVETime(out, c.seconds), static_cast<int>(std::string(c.text).size()));
    EXPECT_EQ(out, c.text) << c.seconds;
  }
}

// The options are process-wide, so one left set by a test would change the times computed in the
// next.
class ReCalculateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

TEST_F(ReCalculateTimeTest, DefaultTimetableOnlyRewritesTheForm) {
  int reference = -1;
  std::string text = "09.30";
  ReCalculateTime(text, reference);
  EXPECT_EQ(text, "9.3000");
  EXPECT_EQ(reference, 34200);
}

TEST_F(ReCalculateTimeTest, ShortTextsAreLeftAlone) {
  for (std::string text : {"", "x"}) {
    int reference = -1;
    std::string kept = text;
    ReCalculateTime(text, reference);
    EXPECT_EQ(text, kept);
    EXPECT_EQ(reference, -1);
  }
}

// 10:10 is 600 s after the reference and gains 600 * 0.06 = 36 s; the move from 36000 to 59400
// then adds 23400 s, giving 60036 s, or 16:40:36.
TEST_F(ReCalculateTimeTest, EaseAndCustomStartShiftLaterTimes) {
  global.easestrict = 1;
  global.timetablemode = kTimetableCustom;
  global.starttime = 59400;
  int reference = 36000;
  std::string text = "10.1000";
  ReCalculateTime(text, reference);
  EXPECT_EQ(text, "16.4036");

  std::string first = "10.0000";
  ReCalculateTime(first, reference);
  EXPECT_EQ(first, "16.3000");  // the reference itself only moves
}

TEST_F(ReCalculateTimeTest, EaseAddsThreeSecondsPerFifty) {
  global.easestrict = 1;
  int reference = -1;
  std::string first = "8.0000", later = "8.0050", earlier = "7.5911";
  ReCalculateTime(first, reference);
  ReCalculateTime(later, reference);
  ReCalculateTime(earlier, reference);
  EXPECT_EQ(first, "8.0000");
  EXPECT_EQ(later, "8.0053");
  EXPECT_EQ(earlier, "7.5909");  // 49 s before: -2.94 s, truncated toward zero
}

// From 23:50 to 0:02 the plain difference is -85680 s, beyond half a day, so it counts as 720 s
// and gains 43 s. The default-mode rows also show that starttime is ignored there.
TEST_F(ReCalculateTimeTest, EaseCountsTheTimeAfterTheReferenceAcrossMidnight) {
  struct Case {
    int mode;
    const char* reference;
    const char* time;
    const char* written;
  };
  const Case cases[] = {
      // 12 minutes after the reference, stretched to 12:43 after the start.
      {kTimetableCustom, "23.50", "0.02", "16.4243"},
      {kTimetableDefault, "23.50", "0.02", "0.0243"},
      // 11:10 after the reference, across midnight.
      {kTimetableDefault, "23.50", "11.00", "11.4012"},
      // 13 hours after the reference within the day; a time just before it stays before it.
      {kTimetableDefault, "8.00", "21.00", "21.4648"},
      {kTimetableCustom, "8.00", "7.55", "16.2442"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    global.easestrict = 1;
    global.timetablemode = c.mode;
    global.starttime = 59400;
    int reference = -1;
    std::string first = c.reference, later = c.time;
    ReCalculateTime(first, reference);
    ReCalculateTime(later, reference);
    EXPECT_EQ(later, c.written);
  }
}

// With the start at 23:00, 11:30 becomes 41400 + 46800 = 88200 s, which wraps to 1800 s, or 0:30.
TEST_F(ReCalculateTimeTest, EarlierStartWrapsThroughMidnight) {
  global.timetablemode = kTimetableCustom;
  global.starttime = 23 * 3600;
  int reference = -1;
  std::string first = "10.0000", later = "11.3000";
  ReCalculateTime(first, reference);
  ReCalculateTime(later, reference);
  EXPECT_EQ(first, "23.0000");
  EXPECT_EQ(later, "0.3000");

  global.starttime = 0;
  reference = -1;
  first = "10.0000";
  later = "9.0000";
  ReCalculateTime(first, reference);
  ReCalculateTime(later, reference);
  EXPECT_EQ(later, "23.0000");  // before midnight, not "-1.0000"
}

}  // namespace
}  // namespace korvex
