/*
 * Feeds blocks of rail commands to one RailState and compares the switch pairs it records with a
 * list of short texts. The same RailState serves all blocks of a case, so offsets, heights and the
 * last sideways change carry over from block to block. The expected pairs stand in recording
 * order, which is part of the check: entries are paired from the last to the first, and rails
 * without a command join after the commands.
 */
#include "transform/rail_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "route/command_ids.h"
#include "support/intermediate_lines.h"

namespace korvex {
namespace {

using ids::kTrackRail;
using ids::kTrackRailEnd;
using ids::kTrackRailStart;

// The rail commands of one track position, followed by the evaluation at the next one.
struct Block {
  int position;
  // The fields are rail number, offset and height; a field left out keeps the rail's present
  // value.
  std::vector<testing::Line> commands;
};

struct RailCase {
  const char* name;
  std::vector<Block> blocks;
  // A b of -1 is a rail end.
  std::vector<std::string> pairs;  // "position:a>b"
};

std::vector<std::string> EvaluateBlocks(const std::vector<Block>& blocks) {
  RailState rails;
  SwitchPairs pairs;
  for (const Block& block : blocks) {
    for (const testing::Line& command : block.commands) {
      rails.RailUpdate(command.id, testing::EncodeLine(command));
    }
    // Evaluated after all commands of the block, with the block's own position rather than the
    // next one.
    rails.SwitchEvaluation(block.position, pairs);
  }
  std::vector<std::string> texts;
  for (int k = 0; k < pairs.Size(); ++k) {
    texts.push_back(
        Format("%d:%d>%d", pairs.p_startpos[k], pairs.p_starttrk[k], pairs.p_alongtrk[k]));
  }
  return texts;
}

// In the case of the sideways jump, rail 1 moves from 0 to 4: its change of 4 differs from the
// previous 0 by more than 3.5, so it ends, yet 1>1 is still recorded because the command was no
// rail end. Rail 2 goes 10, 13, 16, 19; its changes differ by 3, 0 and 0, and it lives on.
const RailCase kRailCases[] = {
    {"StartingRailCanBeEnteredNotLeft",
     {{0, {{kTrackRailStart, "1;0;0"}}}, {100, {{kTrackRail, "1;0;0"}}}},
     {"0:0>0", "0:0>1", "100:0>0", "100:0>1", "100:1>0", "100:1>1"}},
    {"EndingRailCanBeLeftNotEntered",
     {{0, {{kTrackRailStart, "1;0;0"}}}, {100, {{kTrackRailEnd, "1;0;0"}}}},
     {"0:0>0", "0:0>1", "100:0>0", "100:1>0", "100:1>-1"}},
    {"ContinuingAMissingRailStartsIt", {{0, {{kTrackRail, "1;0;0"}}}}, {"0:0>0", "0:0>1"}},
    {"OffsetsAreComparedExactly",
     {{0, {{kTrackRailStart, "1;0.001;0"}}}, {100, {{kTrackRail, "1;0.001;0"}}}},
     {"0:0>0", "100:0>0", "100:1>1"}},
    {"HeightPointZeroFiveIsGroundPointOneIsNot",
     {{0, {{kTrackRailStart, "1;0;0.05"}, {kTrackRailStart, "2;0;0.1"}}}},
     {"0:0>0", "0:0>1", "0:2>-1"}},
    {"RaisedRailEndsThere",
     {{0, {{kTrackRailStart, "1;0;0"}}}, {100, {{kTrackRail, "1;0;0.2"}}}},
     {"0:0>0", "0:0>1", "100:0>0", "100:1>-1"}},
    {"SidewaysJumpEndsSteadyCurveDoesNot",
     {{0, {{kTrackRailStart, "1;0;0"}, {kTrackRailStart, "2;10;0"}}},
      {100, {{kTrackRail, "1;4;0"}, {kTrackRail, "2;13;0"}}},
      {200, {{kTrackRail, "2;16;0"}}},
      {300, {{kTrackRail, "2;19;0"}}}},
     {"0:0>0", "0:0>1", "100:0>0", "100:2>2", "100:1>1", "100:1>-1", "200:0>0", "200:2>2",
      "300:0>0", "300:2>2"}},
    {"MainRailAndRailsOutsideOneToFifteenIgnored",
     {{0, {{kTrackRail, "0;5;0"}, {kTrackRail, "16;0;0"}, {kTrackRail, "-1;0;0"}}},
      {100, {{kTrackRailStart, "1;0;0"}}}},
     {"100:0>0", "100:0>1"}},
    {"MissingFieldsKeepOffsetAndHeight",
     {{0, {{kTrackRailStart, "1;2;0"}}}, {100, {{kTrackRail, "1"}}}, {200, {{kTrackRail, "1;0"}}}},
     {"0:0>0", "100:0>0", "100:1>1", "200:0>0", "200:0>1", "200:1>0", "200:1>1"}},
};

class RailStateTest : public ::testing::TestWithParam<RailCase> {};

TEST_P(RailStateTest, RecordsTheSwitchPairsOfEachBlock) {
  EXPECT_EQ(EvaluateBlocks(GetParam().blocks), GetParam().pairs);
}

// The names become parts of test names, so they must be letters and digits only, with no two
// alike.
INSTANTIATE_TEST_SUITE_P(Blocks, RailStateTest, ::testing::ValuesIn(kRailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RailState, BlockWithoutRailCommandsRecordsNothing) {
  // Even the main rail, active from the start, is not recorded for such a block.
  EXPECT_TRUE(EvaluateBlocks({{0, {}}, {100, {}}}).empty());
}

// At 200 rail 2 is entered first, then rails 0 and 1 join, so 1>1 comes before 0>0. Were the start
// of rail 1 still in the block, 1>1 would be recorded twice.
TEST(RailState, EvaluationEmptiesTheBlock) {
  // The start of rail 1 at 0 takes no part at 200, where rail 1 continues untouched.
  EXPECT_EQ(
      EvaluateBlocks(
          {{0, {{kTrackRailStart, "1;5;0"}}}, {100, {}}, {200, {{kTrackRailStart, "2;7;0"}}}}),
      (std::vector<std::string>{"0:0>0", "200:1>1", "200:0>0"}));
}

}  // namespace
}  // namespace korvex
