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
      // On the main path every rail command keeps the route's text, the simulator's rejection of
      // rail 0 included.
      {0, ids::kTrackRail, {"0", "2", "0.5", "7"}, {"0", "2", "0.5", "7"}},
      {0, ids::kTrackRail, {"1", "3.25", "", "", "12"}, {"1", "3.25", "", "", "12"}},
      // Off it the rails are written from the path, the values omitted being those held; what
      // follows the rail type stays, except for the rail the path follows, written where the
      // main rail lies with the main rail's type.
      {2,
       ids::kTrackRailStart,
       {"1", "2", "0", "4", "extra"},
       {"1", "-1.800000", "0.000000", "4", "extra"}},
      {2, ids::kTrackRailEnd, {"1"}, {"1", "-3.800000", "0.000000", "0"}},
      {2, ids::kTrackRail, {"1", "", "1"}, {"1", "-3.800000", "1.000000", "0"}},
      {2, ids::kTrackRail, {"2", "5", "0", "1", "9"}, {"2", "-5.000000", "0.000000", "3"}},
      {0, ids::kTrackRailType, {"1", "5", "x"}, {"1", "5", "x"}},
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
  // Omitted or empty values keep the rail's own, as the simulator does.
  Stack omitted = Parameters({"1", "", " ", ""});
  HandleRail(state, ids::kTrackRail, omitted);
  EXPECT_EQ(state.track[1].x, 2);
  EXPECT_EQ(state.track[1].y, 0.5f);
  EXPECT_EQ(state.track[1].railtype, 4);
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

TEST_F(RailExchangeTest, SideStructuresAreWrittenUnderTheExchangedIndex) {
  const struct {
    int curtrk;
    int id;
    TextList given;
    bool written;
    TextList params;
  } cases[] = {
      {0, ids::kTrackPole, {"1"}, true, {"1"}},
      // On the main path the route's own end stays, even of what is not there.
      {0, ids::kTrackWallEnd, {"5"}, true, {"5"}},
      {3,
       ids::kTrackPole,
       {"0", "1", "2", "25", "4", "extra"},
       true,
       {"3", "1", "2", "25", "4", "extra"}},
      {3, ids::kTrackPoleEnd, {"3"}, true, {"0"}},
      {3, ids::kTrackWall, {"1", "-1"}, true, {"1", "-1"}},
      {3, ids::kTrackWallEnd, {"0"}, true, {"3"}},
      {3, ids::kTrackDike, {"3", "1", "7"}, true, {"0", "1", "7"}},
      {3, ids::kTrackDikeEnd, {"17"}, true, {"17"}},
      // Off it, the end of what the rail does not have is left out: under the exchanged index it
      // would end another rail's or be reported for it.
      {3, ids::kTrackDikeEnd, {"0"}, false, {"0"}},
      {3, ids::kTrackPoleEnd, {"1"}, false, {"1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given[0]);
    RunState state = OnRail(c.curtrk);
    state.track[3].poles = true;
    state.track[0].wallstructure = 2;
    Stack params = Parameters(c.given);
    EXPECT_EQ(HandleSideStructure(state, c.id, params), c.written);
    EXPECT_EQ(Texts(params), c.params);
  }
}

// The records hold what the simulator holds: an omitted pole value keeps the last one (also
// across a poleend), a wall or dike needs a side, and its omitted structure is 0.
TEST_F(RailExchangeTest, SideStructureRecordsHoldWhatTheSimulatorHolds) {
  RunState state;
  Track& rail = state.track[2];
  auto apply = [&state](int id, const TextList& given) {
    Stack params = Parameters(given);
    HandleSideStructure(state, id, params);
  };
  apply(ids::kTrackPole, {"2", "1", "-1", "25", "6"});
  EXPECT_TRUE(rail.poles);
  EXPECT_EQ(rail.polestructure, 6);
  EXPECT_EQ(rail.poleinterval, 25);
  apply(ids::kTrackPoleEnd, {"2"});
  EXPECT_FALSE(rail.poles);
  apply(ids::kTrackPole, {"2", "", "", ""});
  EXPECT_TRUE(rail.poles);
  EXPECT_EQ(rail.poleadditional, 1);
  EXPECT_EQ(rail.poledirection, -1);
  EXPECT_EQ(rail.poleinterval, 25);
  EXPECT_EQ(rail.polestructure, 6);
  EXPECT_EQ(state.track[5].poleinterval, 50) << "the simulator's interval for new poles";

  apply(ids::kTrackWall, {"2", "L", "3"});
  EXPECT_EQ(rail.walldirection, -1);
  EXPECT_EQ(rail.wallstructure, 3);
  for (const TextList& rejected :
       {TextList{"2"}, TextList{"2", "", "4"}, TextList{"2", "2", "4"}}) {
    apply(ids::kTrackWall, rejected);
    EXPECT_EQ(rail.walldirection, -1);
    EXPECT_EQ(rail.wallstructure, 3);
  }
  apply(ids::kTrackDike, {"2", "right"});
  EXPECT_EQ(rail.dikedirection, 1);
  EXPECT_EQ(rail.dikestructure, 0);
  apply(ids::kTrackDike, {"2", "b", "-4"});
  EXPECT_EQ(rail.dikedirection, 0);
  EXPECT_EQ(rail.dikestructure, 0);
}

TEST_F(RailExchangeTest, FormsAndCracksNameTheExchangedRailsInTheRoutesOrder) {
  const RailCase cases[] = {
      {3, ids::kTrackForm, {"1", "0"}, {"1", "3"}},
      {3, ids::kTrackForm, {"3", "1"}, {"0", "1"}},
      // The first rail stays first: the form's corner pieces stand at it.
      {1, ids::kTrackCrack, {"2", "0", "c.x"}, {"2", "1", "c.x"}},
      {0, ids::kTrackForm, {"2", "1"}, {"2", "1"}},
      {2, ids::kTrackForm, {"2", "L", "x"}, {"0", "L", "x"}},
      // Only the first rail: the second is written empty.
      {0, ids::kTrackForm, {"1"}, {"1", ""}},
      {3, ids::kTrackCrack, {"0"}, {"3", ""}},
      {0, ids::kTrackForm, {}, {}},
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
  Stack kept = Parameters({"d.wav", "3.25"});
  EXPECT_TRUE(HandleDoppler(state, kept));
  EXPECT_EQ(Texts(kept), (TextList{"d.wav", "3.25"}));
  state.track[0].x = 1;
  state.track[0].y = 0.5f;
  Stack params = Parameters({"d.wav", "3"});
  EXPECT_TRUE(HandleDoppler(state, params));
  EXPECT_EQ(Texts(params), (TextList{"d.wav", "2.000000", "-0.500000"}));
}

TEST_F(RailExchangeTest, TrainsAreMarkedByTheirStructureNamesWhichStayAsGiven) {
  RunState state;
  const struct {
    TextList given;
    int index;
    bool train;
  } cases[] = {
      {{"3", "tracks\\Wagon1.X"}, 3, true}, {{"4", "Scary.x"}, 4, true},
      {{"5", "Tree.X", "ZUG.x"}, 5, true},  {{"6", "Tree.X"}, 6, false},
      {{"70000", "Car.x"}, 0, false},
  };
  for (const auto& c : cases) {
    Stack params = Parameters(c.given);
    EXPECT_TRUE(HandleStructureFreeObj(state, params));
    EXPECT_EQ(Texts(params), c.given);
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
