/*
 * Tests how the options rewrite train folder, accuracy, adhesion and station commands, by
 * converting whole routes and by running HandleSta on single parameter lists. The options share
 * one generator, so a test of exact values draws them first in the writer's order, seeds again and
 * then runs the code. One draw too many or too few on either side shifts the values after it.
 */
#include "writer/station_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/text.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kPosition;
using ids::kTrackAccuracy;
using ids::kTrackAdhesion;
using ids::kTrackSection;
using ids::kTrackSta;
using ids::kTrackStation;
using ids::kTrainFolder;
using ids::kTrainSection;

using StationOptionsTest = WriterTest;

std::vector<std::string> Sta(RunState& state, const std::vector<std::string>& texts) {
  Stack params = Parameters(texts);
  HandleSta(state, params);
  return Texts(params);
}

// Uses up the generator's next value, so the order of the calls is part of the expectation.
std::string Drawn(int range, int base) {
  return std::to_string(Random() % range + base);
}

TEST_F(StationOptionsTest, TrainFolderAccuracyAndAdhesionFollowTheOptions) {
  const std::vector<Line> lines = {
      {kTrainSection},       {kTrainFolder, "Old"},   {kTrackSection},   {kPosition, "0"},
      {kTrackAccuracy, "2"}, {kTrackAdhesion, "100"}, {kPosition, "25"}, {kTrackAdhesion, "120"},
  };
  struct {
    int trackquality;
    int adhesion;
  } const cases[] = {
      {0, kAdhesionNone}, {1, kAdhesionRandom}, {0, kAdhesionGood}, {0, kAdhesionPoor}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adhesion);
    global.trackquality = c.trackquality;
    global.adhesion = c.adhesion;
    SeedRandom(kTestSeed);
    // The accuracy command comes first in the route and so draws first. With its option off it
    // draws nothing, and the expectation must not draw either.
    std::string accuracy = c.trackquality ? Drawn(4, 1) : "2";
    std::string adhesion1 = "100";
    std::string adhesion2 = "120";
    if (c.adhesion == kAdhesionRandom) {
      // 206 values from 50 up are 50 to 255, both ends included. The two adhesion commands draw
      // separately.
      adhesion1 = Drawn(206, 50);
      adhesion2 = Drawn(206, 50);
    } else if (c.adhesion != kAdhesionNone) {
      adhesion1 = adhesion2 = c.adhesion == kAdhesionGood ? "255" : "50";
    }
    SeedRandom(kTestSeed);
    EXPECT_EQ(Convert(lines), Route({"", "with train", ".folder Train,", "with track",
                                     "0,.accuracy " + accuracy + ",.adhesion " + adhesion1 + ",",
                                     "25,.adhesion " + adhesion2 + ",", kDeveloperLine}));
  }
}

TEST_F(StationOptionsTest, EveryOptionDrawsInTheOrderOfTheStationsParameters) {
  global.starteraspect = 1;
  global.stationwait = 1;
  global.stationjam = 1;
  RunState state;
  SeedRandom(kTestSeed);
  std::string red = Drawn(2, 0);
  // A stop varies by Random() % 41 - 20, which is -20 to 20 s. From 10 s it could fall to -10 and
  // is held at 5; from 30 s it reaches 10 at the lowest, so the later stops need no limit.
  std::string stop = std::to_string(std::max(10 + Random() % 41 - 20, 5));
  std::string ratio = Drawn(240, 10);
  std::string terminusstop = std::to_string(30 + Random() % 41 - 20);
  std::string terminusratio = Drawn(240, 10);
  std::string ninered = Drawn(2, 0);
  std::string ninestop = std::to_string(30 + Random() % 41 - 20);
  // The eighth value: the three stations with draws use seven, as the terminus draws no red signal
  // and the station of nine fields no ratio.
  int following = Random();
  SeedRandom(kTestSeed);
  EXPECT_EQ(Sta(state, {"Main", "P", "10.3000", "0", "1", "0", "ATS", "", "10", "50", "x.wav"}),
            (std::vector<std::string>{"Main", "P", "10.3000", "0", "1", red, "ATS", "", stop, ratio,
                                      "x.wav"}));
  // A terminus keeps its forced red signal; its departure mark is written unchanged.
  EXPECT_EQ(Sta(state, {"End", "10.40", "T", "0", "1", "1", "ATS", "", "30", "50"}),
            (std::vector<std::string>{"End", "10.40", "T", "0", "1", "1", "ATS", "", terminusstop,
                                      terminusratio}));
  // Nine parameters: no passenger ratio is added. The fields no option changes keep the route's
  // text (the door letter too).
  EXPECT_EQ(Sta(state, {"Mid", "10.50", "10.51", "1", "L", "0", "ATS", "s.wav", "30"}),
            (std::vector<std::string>{"Mid", "10.50", "10.51", "1", "L", ninered, "ATS", "s.wav",
                                      ninestop}));
  // Five parameters, or four: nothing is drawn or added.
  EXPECT_EQ(Sta(state, {"Five", "11.00", "11.01", "0", "R"}),
            (std::vector<std::string>{"Five", "11.00", "11.01", "0", "R"}));
  // Four fields return before the times are looked at. The five above still pass through
  // RewriteTimes and stop only for lack of a forced red field.
  EXPECT_EQ(Sta(state, {"Four", "11.00", "11.01", "0"}),
            (std::vector<std::string>{"Four", "11.00", "11.01", "0"}));
  EXPECT_EQ(Random(), following) << "no draws beyond those above";
}

TEST_F(StationOptionsTest, StopDurationsVaryWithinTheirBounds) {
  global.stationwait = 1;
  RunState state;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SeedRandom(seed);
    // 30 s can become 10 to 50, and 10 s can become 5 to 30 because the shortest stop cuts off the
    // rest.
    for (const auto& [given, low, high] : {std::tuple{30, 10, 50}, std::tuple{10, 5, 30}}) {
      std::vector<std::string> station =
          Sta(state, {"S", "9.00", "9.01", "0", "1", "0", "ATS", "", std::to_string(given)});
      int stop = TextToInt(station[8]);
      EXPECT_GE(stop, low);
      EXPECT_LE(stop, high);
    }
  }
}

TEST_F(StationOptionsTest, StationTimesFollowTheTimetableFromTheFirstTimeMet) {
  const std::vector<Line> lines = {
      {kTrackSection},
      {kPosition, "0"},
      {kTrackSta, "Start;P;10.00;0;1"},
      {kPosition, "1000"},
      {kTrackStation, "Next;10.0930;10.10;0;1"},
  };
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.sta Start;P;10.00;0;1,",
                                   "1000,.station Next;10.0930;10.10;0;1,", kDeveloperLine}));
  // P is no time, so the departure 10.00 is the reference and stays. The time since then grows by
  // six percent: 570 s become 604 and 600 s become 636.
  global.easestrict = 1;
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.sta Start;P;10.0000;0;1,",
                                   "1000,.station Next;10.1004;10.1036;0;1,", kDeveloperLine}));
  global.easestrict = 0;
  // The reference moves to 16:30 and the later times move with it, so 9 min 30 s after it is
  // 16.3930. Easing is off again, which leaves the gaps unchanged.
  global.timetablemode = kTimetableCustom;
  global.starttime = 16 * 3600 + 30 * 60;
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.sta Start;P;16.3000;0;1,",
                                   "1000,.station Next;16.3930;16.4000;0;1,", kDeveloperLine}));
}

// A station command has its own fields (name, arrival, departure, forced red signal, system,
// departure sound) and the simulator's defaults for the others: 15 s stop, both doors, 100 %
// passengers, ATC, doors neither reopened nor blocked. The starter aspect draws its forced red
// signal; station wait or jam write it as the sta that means the same, with those defaults, to draw
// the stop or the passengers.
TEST_F(StationOptionsTest, AStationCommandTakesTheOptionsInItsOwnFields) {
  const std::vector<Line> lines = {
      {kTrackSection},
      {kPosition, "0"},
      {kTrackStation, "A;10.00;10.01"},
      {kPosition, "1000"},
      {kTrackStation, "B;10.05;10.06;1;ATS;dep.wav"},
      {kPosition, "2000"},
      {kTrackStation, "C;10.10;P;0"},
  };
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.station A;10.00;10.01,",
                                   "1000,.station B;10.05;10.06;1;ATS;dep.wav,",
                                   "2000,.station C;10.10;P;0,", kDeveloperLine}));
  global.starteraspect = 1;
  SeedRandom(kTestSeed);
  // Two draws for three stations: C departs at P, a single mark, and so counts as a terminus. A
  // gains the forced red field it lacked, and B's 1 is replaced.
  const std::string red1 = Drawn(2, 0);
  const std::string red2 = Drawn(2, 0);
  SeedRandom(kTestSeed);
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.station A;10.00;10.01;" + red1 + ",",
                                   "1000,.station B;10.05;10.06;" + red2 + ";ATS;dep.wav,",
                                   "2000,.station C;10.10;P;0,", kDeveloperLine}));
  global.starteraspect = 0;
  global.stationwait = 1;
  SeedRandom(kTestSeed);
  // Each station draws a stop, the terminus too: 15 s give -5 to 35, held at 5 or more.
  auto stop = [] { return std::to_string(std::max(15 + Random() % 41 - 20, 5)); };
  const std::string stop1 = stop();
  const std::string stop2 = stop();
  const std::string stop3 = stop();
  SeedRandom(kTestSeed);
  // With the starter aspect off, the red field is the route's: empty for A, 1 for B, 0 for C. The
  // ratio stays at 100 because station jam is off.
  EXPECT_EQ(
      Convert(lines),
      Route({"", "with track", "0,.sta A;10.00;10.01;0;B;;ATC;;" + stop1 + ";100;;;0;0;0;10,",
             "1000,.sta B;10.05;10.06;0;B;1;ATS;;" + stop2 + ";100;dep.wav;;0;0;0;10,",
             "2000,.sta C;10.10;P;0;B;0;ATC;;" + stop3 + ";100;;;0;0;0;10,", kDeveloperLine}));
}

// Two stations and the door letters of a route pass through unchanged with every option off.
TEST_F(StationOptionsTest, WithTheOptionsOffAStationIsWrittenAsTheRouteGivesIt) {
  const std::vector<Line> lines = {
      {kTrackSection},
      {kPosition, "0"},
      {kTrackSta, "A;10.00;10.01;0;L;0;ATS;;30;100"},
      {kPosition, "500"},
      {kTrackSta, "B;10:05;10.06;0;B;;;;;"},
  };
  // The colon in 10:05 and the empty fields at the end survive because the times are read but no
  // field is set anew.
  EXPECT_EQ(Convert(lines), Route({"", "with track", "0,.sta A;10.00;10.01;0;L;0;ATS;;30;100,",
                                   "500,.sta B;10:05;10.06;0;B;;;;;,", kDeveloperLine}));
}

}  // namespace
}  // namespace korvex
