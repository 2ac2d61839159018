#include "writer/rail_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "route/command_ids.h"
#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

using RailExchangeTest = WriterTest;
using TextList = std::vector<std::string>;

struct RailCase {
  int curtrk;
  int id;
  TextList given;
  TextList written;
};

// The path on rail curtrk, which lies 3.8 m beside the main rail; the main rail's type is 3.
RunState OnRail(int curtrk) {
  RunState state;
  state.curtrk = curtrk;
  state.prevtrk = curtrk;
  state.track[0].railtype = 3;
  state.track[2].x = 3.8f;
  state.track[2].railtype = 5;
  return state;
}

TEST_F(RailExchangeTest, RailCommandsAreWrittenFromTheRailOfThePath) {
  const RailCase cases[] = {
      {0, ids::kTrackRailStart, {"16", "1", "2", "3"}, {"16", "1", "2", "3"}},
      {0, ids::kTrackRail, {"-1", "x"}, {"-1", "x"}},
      // The rail the path follows is written with its offset negated and the main rail's type.
      {0, ids::kTrackRail, {"0", "2", "0.5", "7"}, {"0", "-2.000000", "0.500000", "3"}},
      {0, ids::kTrackRail, {"0", "0"}, {"0", "-0.000000", "0.000000", "3"}},
      {2, ids::kTrackRailStart, {"1", "2", "0", "4", "extra"}, {"1", "-1.800000", "0.000000", "4"}},
      {2, ids::kTrackRailEnd, {"1"}, {"1", "-3.800000", "0.000000", "0"}},
      {0, ids::kTrackRailType, {"1", "5", "x"}, {"1", "5"}},
      {0, ids::kTrackRailType, {"20", "5"}, {"20", "5"}},
  };
  for (const RailCase& c : cases) {
    SCOPED_TRACE(c.given[0]);
    RunState state = OnRail(c.curtrk);
    Stack params = Parameters(c.given);
    bool written = c.id == ids::kTrackRailType ? HandleRailType(state, params)
                                               : HandleRail(state, c.id, params);
    EXPECT_TRUE(written);
    EXPECT_EQ(Texts(params), c.written);
  }
}

TEST_F(RailExchangeTest, RailRecordsFollowTheRoute) {
  RunState state = OnRail(2);
  Stack start = Parameters({"1", "2", "0.5", "4"});
  HandleRail(state, ids::kTrackRailStart, start);
  EXPECT_EQ(state.track[1].x, 2);
  EXPECT_EQ(state.track[1].y, 0.5f);
  EXPECT_EQ(state.track[1].railtype, 4);
  EXPECT_TRUE(state.track[1].active);
  EXPECT_TRUE(state.track[1].touched);
  Stack end = Parameters({"1"});
  HandleRail(state, ids::kTrackRailEnd, end);
  EXPECT_FALSE(state.track[1].active);
  // The rail the path follows keeps its record.
  Stack path = Parameters({"2", "9"});
  HandleRail(state, ids::kTrackRail, path);
  EXPECT_EQ(state.track[2].x, 3.8f);
}

TEST_F(RailExchangeTest, AChangeOfPathHasWrittenItsOwnRailsInThisBlock) {
  RunState state = OnRail(2);
  state.prevtrk = 1;
  state.switched = true;
  for (int rail : {1, 2}) {
    Stack params = Parameters({std::to_string(rail), "1"});
    EXPECT_FALSE(HandleRail(state, ids::kTrackRail, params));
  }
  Stack other = Parameters({"4", "1"});
  EXPECT_TRUE(HandleRail(state, ids::kTrackRail, other));
  // Off the main path, a railtype is written only for a rail repositioned in this block.
  Stack untouched = Parameters({"5", "1"});
  EXPECT_FALSE(HandleRailType(state, untouched));
  Stack touched = Parameters({"4", "1"});
  EXPECT_TRUE(HandleRailType(state, touched));
}

TEST_F(RailExchangeTest, SideStructuresAreRecordedAndWrittenUnderTheExchangedIndex) {
  const RailCase cases[] = {
      {0, ids::kTrackPole, {"1"}, {"1", "0", "0", "50", "0"}},
      {3,
       ids::kTrackPole,
       {"0", "1", "2", "25", "4", "extra"},
       {"3", "1", "2", "25", "4", "extra"}},
      {3, ids::kTrackPoleEnd, {"3"}, {"0"}},
      {3, ids::kTrackWall, {"1", "-1"}, {"1", "-1", "0"}},
      {3, ids::kTrackWallEnd, {"0"}, {"3"}},
      {3, ids::kTrackDike, {"3", "1", "7"}, {"0", "1", "7"}},
      {3, ids::kTrackDikeEnd, {"17"}, {"17"}},
  };
  for (const RailCase& c : cases) {
    RunState state = OnRail(c.curtrk);
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleSideStructure(state, c.id, params));
    EXPECT_EQ(Texts(params), c.written);
  }
  RunState state;
  Stack pole = Parameters({"2", "1", "-1", "25", "6"});
  HandleSideStructure(state, ids::kTrackPole, pole);
  EXPECT_EQ(state.track[2].polestructure, 6);
  EXPECT_EQ(state.track[2].poleinterval, 25);
  Stack poleend = Parameters({"2"});
  HandleSideStructure(state, ids::kTrackPoleEnd, poleend);
  EXPECT_EQ(state.track[2].polestructure, -1);
}

TEST_F(RailExchangeTest, FormsAndCracksNameTheExchangedRailsInAscendingOrder) {
  const RailCase cases[] = {
      {3, ids::kTrackForm, {"1", "0"}, {"1", "3"}},
      {3, ids::kTrackForm, {"3", "1"}, {"0", "1"}},
      {1, ids::kTrackCrack, {"2", "0", "c.x"}, {"1", "2", "c.x"}},
      {0, ids::kTrackForm, {"2", "1"}, {"1", "2"}},
      {2, ids::kTrackForm, {"2", "L", "x"}, {"0", "L", "x"}},
      {0, ids::kTrackForm, {"1"}, {"1"}},
  };
  for (const RailCase& c : cases) {
    RunState state = OnRail(c.curtrk);
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleFormOrCrack(state, params));
    EXPECT_EQ(Texts(params), c.written);
  }
}

TEST_F(RailExchangeTest, DopplerIsPlacedFromTheMainRailsRecord) {
  RunState state;
  state.track[0].x = 1;
  state.track[0].y = 0.5f;
  Stack params = Parameters({"d.wav", "3"});
  EXPECT_TRUE(HandleDoppler(state, params));
  EXPECT_EQ(Texts(params), (TextList{"d.wav", "2.000000", "-0.500000"}));
}

TEST_F(RailExchangeTest, StructureNamesAreLowerCasedAndTrainsMarked) {
  RunState state;
  const struct {
    TextList given;
    TextList written;
    int index;
    bool train;
  } cases[] = {
      {{"3", "tracks\\Wagon1.X"}, {"3", "tracks\\wagon1.x"}, 3, true},
      {{"4", "Scary.x"}, {"4", "scary.x"}, 4, true},
      {{"5", "Tree.X", "ZUG.x"}, {"5", "tree.x", "zug.x"}, 5, true},
      {{"6", "Tree.X"}, {"6", "tree.x"}, 6, false},
      {{"70000", "Car.x"}, {"70000", "car.x"}, 0, false},
  };
  for (const auto& c : cases) {
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleStructureFreeObj(state, params));
    EXPECT_EQ(Texts(params), c.written);
    EXPECT_EQ(state.trainobject[static_cast<size_t>(c.index)], c.train) << c.given[1];
  }
}

TEST_F(RailExchangeTest, TrainsOnThePathAreLeftRemovedOrRelocated) {
  const struct {
    int altpathtrains;
    TextList given;
    bool written;
    TextList params;
  } cases[] = {
      {kAltPathLeave, {"0", "7", "3.8", "0"}, true, {"2", "7", "3.800000", "0"}},
      {kAltPathRemove, {"0", "7", "3.8", "0"}, false, {"2", "7", "0.000000", "0"}},
      {kAltPathRelocate, {"0", "7", "3.8", "0"}, true, {"0", "7", "0.000000", "0"}},
      {kAltPathRelocate, {"2", "7", "0.5"}, true, {"2", "7", "0.500000", "0"}},
      // Not on the path: the train keeps its place, written with height 0.
      {kAltPathRemove, {"1", "7", "0", "1.5", "z"}, true, {"1", "7", "0.000000", "0", "z"}},
      // Not a train: only the rail index is exchanged.
      {kAltPathRemove, {"0", "8", "3.8", "0"}, true, {"2", "8", "3.8", "0"}},
  };
  for (const auto& c : cases) {
    global.altpathtrains = c.altpathtrains;
    RunState state = OnRail(2);
    state.trainobject[7] = true;
    Stack params = Parameters(c.given);
    EXPECT_EQ(HandleFreeObj(state, params), c.written);
    EXPECT_EQ(Texts(params), c.params);
  }
  RunState main = OnRail(0);
  main.trainobject[7] = true;
  Stack params = Parameters({"0", "7", "0", "0"});
  EXPECT_TRUE(HandleFreeObj(main, params));
  EXPECT_EQ(Texts(params), (TextList{"0", "7", "0", "0"}));
}

}  // namespace
}  // namespace korvex
