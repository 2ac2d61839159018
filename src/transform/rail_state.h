#pragma once

#include <array>
#include <string>
#include <vector>

#include "route/command_ids.h"

namespace korvex {

// One rail as the first cleaning pass follows it.
struct Rail {
  float x = 0;  // lateral offset
  float y = 0;  // height
  bool active = false;
  bool ending = false;   // ended or broke off in the current block of commands
  bool touched = false;  // had a command in the current block
};

// The switch pairs: at position p_startpos[k], a train on rail p_starttrk[k] can continue along
// rail p_alongtrk[k] (-1: the rail ends there). Positions grow in recording order; within one
// position the pairs come before the rail ends.
struct SwitchPairs {
  std::vector<int> p_startpos;
  std::vector<int> p_starttrk;
  std::vector<int> p_alongtrk;

  void Append(int position, int starttrk, int alongtrk);
  int Size() const { return static_cast<int>(p_startpos.size()); }
};

// Ground level: the height, widened to double, within 0.1 of zero (a height written as 0.1 is
// stored slightly above it and does not count).
bool IsAtGroundLevel(float y);

// The rails of the route while the first cleaning pass reads it: rail 0 is the main track, always
// active at offset 0 and height 0; the others start inactive, each at a height of its own so that
// only a rail command brings it to the ground.
class RailState {
 public:
  RailState();

  // A rail command (railstart, rail or railend) of the current block, given as its intermediate
  // line. Commands for rail 0 or for a rail outside 1 to 15 are ignored.
  void RailUpdate(int id, const std::string& line);

  // At a new track position: records which rails touch at position, the position the block
  // belongs to, and which rails end there; then empties the block. Nothing happens for a block
  // without rail commands.
  void SwitchEvaluation(int position, SwitchPairs& pairs);

 private:
  std::array<Rail, ids::kRailCount> track;
  std::array<float, ids::kRailCount> prevtturn{};  // change of x at the rail's previous command
  // The current block's rail entries, filled together.
  std::vector<float> t_pos;  // the rail's x after the command
  std::vector<int> t_index;  // rail number
  std::vector<int> t_cmd;    // the command's id
};

}  // namespace korvex
