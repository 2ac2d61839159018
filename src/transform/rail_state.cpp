#include "transform/rail_state.h"

#include <cmath>

#include "core/stack.h"
#include "route/intermediate.h"

namespace korvex {

namespace {

// A rail breaks off when its sideways change differs from its previous change by more than this.
constexpr double kMaxTurnChange = 3.5;
constexpr double kGroundTolerance = 0.1;
// Rails 1 to 15 start this high per rail number, so none of them is at ground level before its
// first command.
constexpr float kInitialHeightPerRail = 100.0f;

}  // namespace

void SwitchPairs::Append(int position, int starttrk, int alongtrk) {
  p_startpos.push_back(position);
  p_starttrk.push_back(starttrk);
  p_alongtrk.push_back(alongtrk);
}

bool IsAtGroundLevel(float y) {
  return std::fabs(static_cast<double>(y)) <= kGroundTolerance;
}

RailState::RailState() {
  for (int i = 0; i < ids::kRailCount; ++i) {
    track[i].y = kInitialHeightPerRail * static_cast<float>(i);
  }
  track[0].active = true;
}

void RailState::RailUpdate(int id, const std::string& line) {
  Stack fields;
  GetParameters(line, &fields);
  const int r = fields.PopInt(-1, true);
  if (r < 1 || r >= ids::kRailCount) return;
  Rail& rail = track[r];
  float old = rail.x;
  rail.x = fields.PopFloat(rail.x, true);
  rail.y = fields.PopFloat(rail.y, true);
  t_pos.push_back(rail.x);
  t_index.push_back(r);
  // Continuing a rail that does not exist starts it.
  const int c = (id == ids::kTrackRail && !rail.active) ? ids::kTrackRailStart : id;
  t_cmd.push_back(c);
  rail.active = true;
  rail.touched = true;
  rail.ending = false;
  if (c == ids::kTrackRailStart) {
    old = rail.x;
    prevtturn[r] = 0;
  }
  const float change = rail.x - old;
  if (c == ids::kTrackRailEnd || !IsAtGroundLevel(rail.y) ||
      std::fabs(static_cast<double>(change - prevtturn[r])) > kMaxTurnChange) {
    rail.ending = true;
    rail.active = false;
  }
  prevtturn[r] = change;
}

void RailState::SwitchEvaluation(int position, SwitchPairs& pairs) {
  if (t_pos.empty()) return;
  // Rails without a command in the block take part with their present offset.
  for (int i = 0; i < ids::kRailCount; ++i) {
    const Rail& rail = track[i];
    if (rail.active && !rail.touched && IsAtGroundLevel(rail.y)) {
      t_pos.push_back(rail.x);
      t_index.push_back(i);
      t_cmd.push_back(ids::kTrackRail);
    }
  }
  // Entries are paired most recent first. Every entry pairs with itself, so a continuing rail
  // carries itself on; a starting rail can be entered but not left, an ending one left but not
  // entered.
  const int n = static_cast<int>(t_pos.size());
  for (int a = n - 1; a >= 0; --a) {
    if (t_cmd[a] == ids::kTrackRailStart || !IsAtGroundLevel(track[t_index[a]].y)) continue;
    for (int b = n - 1; b >= 0; --b) {
      if (t_pos[b] != t_pos[a] || t_cmd[b] == ids::kTrackRailEnd ||
          !IsAtGroundLevel(track[t_index[b]].y)) {
        continue;
      }
      pairs.Append(position, t_index[a], t_index[b]);
    }
  }
  for (int i = 0; i < ids::kRailCount; ++i) {
    Rail& rail = track[i];
    rail.touched = false;
    if (rail.ending) {
      pairs.Append(position, i, -1);
      rail.ending = false;
      rail.active = false;
    }
  }
  t_pos.clear();
  t_index.clear();
  t_cmd.clear();
}

}  // namespace korvex
