/*
 * Tests what random signalling, signal distances, a custom signal system and the path's rail do to
 * signal and relay commands. Some tests convert a short route and compare the whole written text,
 * others call the handlers on a RunState of their own. An exact offset is expected by drawing it
 * from the writer's own generator, which is then seeded again with kTestSeed, so a test has to
 * draw as often and in the same order as the writer.
 */
#include "writer/signals_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bve_time.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using ids::kPosition;
using ids::kRouteRunInterval;
using ids::kRouteSection;
using ids::kRouteSignal;
using ids::kSignalDistanceRecord;
using ids::kStationLegRecord;
using ids::kTrackPretrain;
using ids::kTrackRelay;
using ids::kTrackSection;
using ids::kTrackSig;
using ids::kTrackSigf;
using ids::kTrackSignal;
using ids::kTrackSta;

using SignalsWriterTest = WriterTest;

std::string Time(int seconds) {
  std::string text;
  Sec2BVETime(text, seconds);
  return text;
}

// A station at 0 whose leg runs 1000 m to the next one, two minutes from 10:01.
const std::vector<Line> kTimetabledRoute = {
    {kRouteSection},        {kRouteRunInterval, "120"},
    {kTrackSection},        MetaRecord(kStationLegRecord, "36060;1000;120"),
    {kPosition, "0"},       {kTrackSta, "A;10.00;10.01;0;1"},
    {kPosition, "500"},     MetaRecord(kSignalDistanceRecord, "850"),
    {kTrackSignal, "3;A1"}, {kTrackPretrain, "10.05"},
    {kPosition, "750"},     {kTrackSigf, "3;0;1"},
};

TEST_F(SignalsWriterTest, WithoutRandomSignallingTheRoutesOwnPrecedingTrainStays) {
  EXPECT_EQ(
      Convert(kTimetabledRoute),
      Route({"", "with route", "route.runinterval 120", "with track", "0,.sta A;10.00;10.01;0;1,",
             "500,.signal 3;A1,.pretrain 10.05,", "750,.sigf 3;0;1,", kDeveloperLine}));
  // A timetable other than the default drops the route's .pretrain, while route.runinterval stays
  // because it depends on signalling alone. The start time equals the station's arrival, 10:00, so
  // the times keep their values and gain only the digits for seconds.
  global.timetablemode = kTimetableRandom;
  global.starttime = 36000;
  EXPECT_EQ(Convert(kTimetabledRoute),
            Route({"", "with route", "route.runinterval 120", "with track",
                   "0,.sta A;10.0000;10.0100;0;1,", "500,.signal 3;A1,", "750,.sigf 3;0;1,",
                   kDeveloperLine}));
}

TEST_F(SignalsWriterTest, RandomSignallingWritesAPrecedingTrainAtEverySignal) {
  global.signalling = kSignallingLight;
  // 500 m into the leg is a minute into it, 750 m ninety seconds. The offsets of the test seed
  // would set the second time before the first: it comes a second after it.
  int first = 36120 + Random() % 241 - 300;
  int second = 36150 + Random() % 241 - 300;
  // Guards the case under test: with a seed that gave ascending times, the step of one second
  // would go untested.
  ASSERT_LT(second, first);
  second = first + 1;
  SeedRandom(kTestSeed);
  // A .pretrain stands before its signal because HandleSignal writes it while the command is still
  // to be written. The closing entry draws nothing: it lies at 750 + 2000 = 2750 m, 60 s after the
  // leg's end.
  EXPECT_EQ(Convert(kTimetabledRoute),
            Route({"", "with route", "with track", "0,.sta A;10.00;10.01;0;1,",
                   "500,.pretrain " + Time(first) + ",.signal 3;A1,",
                   "750,.pretrain " + Time(second) + ",.sigf 3;0;1,", kDeveloperLine, "with track",
                   "2750,.pretrain " + Time(36060 + 120 + 60) + ","}));
}

TEST_F(SignalsWriterTest, OffsetsLieInTheRangeOfEachStrength) {
  struct {
    int signalling;
    int earliest;
    int latest;
  } const cases[] = {
      {kSignallingLight, -300, -60}, {kSignallingMedium, -300, 20}, {kSignallingStrong, -240, 120}};
  for (const auto& c : cases) {
    global.signalling = c.signalling;
    int seen_earliest = 1000;
    int seen_latest = -1000;
    for (int i = 0; i < 2000; ++i) {
      // A new state for each draw holds no earlier entry that could push the time up, so the bare
      // offset shows.
      BufferedFile out(64);
      RunState state;
      state.output = &out;
      state.reftime = 36000;
      state.legstarttime = 43200;
      state.legendpos = 1000;
      WritePrecedingTrain(state);
      ASSERT_EQ(out.text().rfind(".pretrain ", 0), 0u);
      int offset = BVETime2Sec(out.text().substr(10)) - 43200;
      EXPECT_GE(offset, c.earliest);
      EXPECT_LE(offset, c.latest);
      seen_earliest = std::min(seen_earliest, offset);
      seen_latest = std::max(seen_latest, offset);
    }
    // Both ends have to turn up among the 2000 draws. Under strong signalling the 361 values from
    // -240 end at 360 - 240 = 120, so a range or base that is off by one fails here or at the
    // bounds above.
    EXPECT_EQ(seen_earliest, c.earliest);
    EXPECT_EQ(seen_latest, c.latest);
  }
}

TEST_F(SignalsWriterTest, NoEntryBeforeTheFirstTimeAndTheLegsStartOnALegWithoutLength) {
  global.signalling = kSignallingStrong;
  const std::vector<Line> lines = {
      {kTrackSection},        {kPosition, "0"},
      {kTrackSignal, "3;S0"}, MetaRecord(kStationLegRecord, "36060;0;120"),
      {kPosition, "100"},     {kTrackSta, "S;10.00;10.01;0;1"},
      {kPosition, "200"},     {kTrackSig, "2;S1"},
  };
  // The signal after the station has a time to start from, but a leg without length to
  // interpolate on: the preceding train is at the leg's start, shifted by the offset.
  const int entry = 36060 + Random() % 361 - 240;
  // One draw serves for two signals: at S0 no time has been met yet, and WritePrecedingTrain
  // returns before it draws.
  SeedRandom(kTestSeed);
  EXPECT_EQ(Convert(lines),
            Route({"", "with track", "0,.signal 3;S0,", "100,.sta S;10.00;10.01;0;1,",
                   "200,.pretrain " + Time(entry) + ",.sig 2;S1,", kDeveloperLine, "with track",
                   "2200,.pretrain " + Time(36060 + 120 + 60) + ","}));
}

// The simulator takes the preceding train's times only in strictly ascending order, whatever
// the offsets drawn.
TEST_F(SignalsWriterTest, PrecedingTrainTimesAlwaysAscend) {
  global.signalling = kSignallingStrong;
  BufferedFile out(1 << 16);
  RunState state;
  state.output = &out;
  state.reftime = 36000;
  state.legstarttime = 43200;
  state.legendpos = 1000;
  // The state does not move, so the calls differ by their offset alone. A repeated or earlier time
  // is raised to one second after the last entry.
  for (int i = 0; i < 200; ++i) WritePrecedingTrain(state);
  WriteClosingPrecedingTrain(state);
  int last = -1;
  int entries = 0;
  for (size_t at = out.text().find(".pretrain "); at != std::string::npos;
       at = out.text().find(".pretrain ", at + 1), ++entries) {
    const int time = BVETime2Sec(out.text().substr(at + 10, 7));
    EXPECT_GT(time, last);
    last = time;
  }
  EXPECT_EQ(entries, 201);
}

TEST_F(SignalsWriterTest, SignalDistancesGoIntoTheLabel) {
  // A distance record acts on the signals after it, so two signals at one position get 850 and 0.
  // Only the label is set anew: A1 gains no position, and the fields after B keep their spelling.
  global.sigdistances = 1;
  EXPECT_EQ(
      Convert({{kTrackSection},
               {kPosition, "0"},
               MetaRecord(kSignalDistanceRecord, "850"),
               {kTrackSignal, "3;A1"},
               MetaRecord(kSignalDistanceRecord, "0"),
               {kTrackSig, "2;B;1.5;0.5;0;extra"}}),
      Route({"", "with track", "0,.signal 3;A1$chr(13)850m >,.sig 2;B$chr(13)0m >;1.5;0.5;0;extra,",
             kDeveloperLine}));
}

TEST_F(SignalsWriterTest, SignalsAndRelaysFollowTheRailOfThePath) {
  RunState state;
  // The path's rail lies 3.8 across and 0.5 up from the main rail. An x of 2 becomes 2 - 3.8 =
  // -1.8 and a height of 1.5 becomes 1.0, but a height of -1 stays. Omitted fields stay omitted
  // because the default position is not shifted.
  state.curtrk = 2;
  state.track[2].x = 3.8f;
  state.track[2].y = 0.5f;
  struct {
    std::vector<std::string> given;
    std::vector<std::string> written;
  } const signals[] = {
      // Only what moves with the path is written anew.
      {{}, {}},
      {{"3", "A", "2", "-1"}, {"3", "A", "-1.800000", "-1"}},
      {{"3", "A", "0", "1.5", "2"}, {"3", "A", "-3.800000", "1.000000", "2"}},
  };
  for (const auto& c : signals) {
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleSignal(state, params));
    EXPECT_EQ(Texts(params), c.written);
  }
  Stack relay = Parameters({"0", "-1"});
  EXPECT_TRUE(HandleRelay(state, relay));
  EXPECT_EQ(Texts(relay), (std::vector<std::string>{"0", "-1"}));
  Stack moved = Parameters({"1", "2", "x"});
  EXPECT_TRUE(HandleRelay(state, moved));
  EXPECT_EQ(Texts(moved), (std::vector<std::string>{"-2.800000", "1.500000", "x"}));
}

TEST_F(SignalsWriterTest, ACustomSystemWritesItsOwnSignalsAndSpeeds) {
  sigsys.customsignals = true;
  // The literals break before a and e because a hex escape takes in every hex digit that follows
  // it.
  sigsys.signaldef =
      "\xA7s\xA7"
      "a\xA7p\xA7n\xA7p\xA7x\xA7p\xA7y\xA7p\xA7t\xA7"
      "e";
  sigsys.relaydef =
      "\xA7r\xA7x\xA7p\xA7y\xA7"
      "e";
  sigsys.speeds = "\r\nwith route\r\n.signal(0) 0,";
  global.signalling = kSignallingMedium;
  int offset = Random() % 321 - 300;
  SeedRandom(kTestSeed);
  // InsertCustomSignal runs before WritePrecedingTrain, so here the signal stands before its
  // .pretrain, with the omitted height and type filled in as -1 and 1. The relay draws no offset.
  // The route's aspect speeds are dropped, and the system's own come after the closing entry.
  EXPECT_EQ(Convert({{kRouteSection},
                     {kRouteSignal, "0;25"},
                     {kTrackSection},
                     MetaRecord(kStationLegRecord, "36060;1000;120"),
                     {kPosition, "0"},
                     {kTrackSta, "A;10.00;10.01;0;1"},
                     {kPosition, "500"},
                     {kTrackSignal, "3;home;2.5"},
                     {kTrackRelay, "1"}}),
            Route({"", "with route", "with track", "0,.sta A;10.00;10.01;0;1,",
                   "500,.sig 3;home;2.500000;-1.000000;1,.pretrain " + Time(36120 + offset) +
                       ",.relay 1.000000;-1.000000,",
                   kDeveloperLine, "with track", "2500,.pretrain " + Time(36240) + ",",
                   "with route", ".signal(0) 0,"}));
}

}  // namespace
}  // namespace korvex
