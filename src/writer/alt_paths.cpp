#include "writer/alt_paths.h"

#include <vector>

#include "core/settings.h"
#include "platform/random.h"
#include "route/command_ids.h"
#include "writer/look_ahead.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kPercent = 100;

// Writes the wall, dike and pole of a rail record again under the output index given.
void WriteSideStructures(BufferedFile* out, const Track& track, int index) {
  if (track.wallstructure == -1) {
    WriteValues(out, ids::kTrackWallEnd, index);
  } else {
    WriteValues(out, ids::kTrackWall, index, track.walldirection, track.wallstructure);
  }
  if (track.dikestructure == -1) {
    WriteValues(out, ids::kTrackDikeEnd, index);
  } else {
    WriteValues(out, ids::kTrackDike, index, track.dikedirection, track.dikestructure);
  }
  if (track.polestructure == -1) {
    WriteValues(out, ids::kTrackPoleEnd, index);
  } else {
    WriteValues(out, ids::kTrackPole, index, track.poleadditional, track.poledirection,
                track.poleinterval, track.polestructure);
  }
}

// The path moves onto side rail curtrk: the output's rail curtrk now carries the route's main
// rail.
void EnterSideRail(RunState& s) {
  BufferedFile* out = s.output;
  Track& side = s.track[s.curtrk];
  const Track& previous = s.track[s.prevtrk];
  GetTrk(s.input, side, s.curtrk, false, false);
  WriteValues(out, ids::kTrackRailEnd, s.curtrk, side.x - previous.x, side.y - previous.y);
  GetTrk(s.input, s.track[0], 0, true, false);
  GetTrk(s.input, side, s.curtrk, true, false);
  WriteValues(out, ids::kTrackRailStart, s.curtrk, -side.x, -side.y, s.track[0].railtype);
  side.touched = true;
}

// The path leaves side rail prevtrk: the output's rail prevtrk takes that rail back, unless the
// route ends it here.
void LeaveSideRail(RunState& s) {
  BufferedFile* out = s.output;
  Track& left = s.track[s.prevtrk];
  WriteValues(out, ids::kTrackRailEnd, s.prevtrk, -left.x, -left.y);
  if (GetTrk(s.input, left, s.prevtrk, true, false) == ids::kTrackRailEnd) {
    left.active = false;
  } else {
    const Track& current = s.track[s.curtrk];
    WriteValues(out, ids::kTrackRailStart, s.prevtrk, left.x - current.x, left.y - current.y,
                left.railtype);
  }
  left.touched = true;
}

}  // namespace

void TakePathDecision(RunState& s) {
  std::vector<int> changes;
  bool canstay = false;
  while (!s.candidates.IsEmpty()) {
    int rail = s.candidates.PopInt(-1, true);
    if (rail == s.curtrk || rail < 0 || rail >= ids::kRailCount) {
      canstay = true;
    } else {
      changes.push_back(rail);
    }
  }
  s.prevtrk = s.curtrk;
  if (!changes.empty()) s.curtrk = changes[static_cast<size_t>(Random()) % changes.size()];
  int chance = Random() % kPercent + 1;
  if (chance > global.altpathchance && canstay) s.curtrk = s.prevtrk;

  GetTrk(s.input, s.track[s.prevtrk], s.prevtrk, false, false);
  if (s.curtrk != 0 && s.curtrk != s.prevtrk) EnterSideRail(s);
  if (s.prevtrk != 0 && s.prevtrk != s.curtrk) LeaveSideRail(s);
  if (s.curtrk == s.prevtrk) return;
  s.switched = true;
  WriteSideStructures(s.output, s.track[0], s.curtrk);
  WriteSideStructures(s.output, s.track[s.curtrk], 0);
  if (s.prevtrk != 0) WriteSideStructures(s.output, s.track[s.prevtrk], s.prevtrk);
}

void SplitPositionStep(RunState& s) {
  if (s.curtrk == 0 && s.prevtrk == 0) return;
  if (static_cast<long long>(s.pos) - s.prevpos <= ids::kBlockLength) return;
  s.pendingpos = s.pos;
  if (s.curtrk != 0) {
    s.pos = (s.pos - 1) / ids::kBlockLength * ids::kBlockLength;
  } else {
    s.pos = (s.prevpos + ids::kBlockLength) / ids::kBlockLength * ids::kBlockLength;
  }
  s.input->lineback();
}

void CompleteBlock(RunState& s) {
  const Track& path = s.track[s.curtrk];
  for (int i = 1; i < ids::kRailCount; ++i) {
    const Track& rail = s.track[i];
    if (i == s.curtrk || !rail.active || rail.touched) continue;
    WriteValues(s.output, ids::kTrackRail, i, rail.x - path.x, rail.y - path.y, rail.railtype);
  }
  WriteValues(s.output, ids::kTrackRailType, 0, path.railtype);
  if (!path.touched) WriteValues(s.output, ids::kTrackRailType, s.curtrk, s.track[0].railtype);
}

}  // namespace korvex
