#include "writer/alt_paths.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/settings.h"
#include "platform/random.h"
#include "route/command_ids.h"
#include "writer/look_ahead.h"
#include "writer/rail_exchange.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kPercent = 100;

// At a change of path, the output index showed the wall, dike and pole of the rail record before
// and shows those of shown from now on: writes what changes, and an end only for what was there.
void WriteSideStructures(BufferedFile* out, const Track& shown, const Track& before, int index) {
  if (shown.wallstructure == -1) {
    if (before.wallstructure != -1) WriteValues(out, ids::kTrackWallEnd, index);
  } else if (shown.wallstructure != before.wallstructure ||
             shown.walldirection != before.walldirection) {
    WriteValues(out, ids::kTrackWall, index, shown.walldirection, shown.wallstructure);
  }
  if (shown.dikestructure == -1) {
    if (before.dikestructure != -1) WriteValues(out, ids::kTrackDikeEnd, index);
  } else if (shown.dikestructure != before.dikestructure ||
             shown.dikedirection != before.dikedirection) {
    WriteValues(out, ids::kTrackDike, index, shown.dikedirection, shown.dikestructure);
  }
  const bool samePoles = before.poles && shown.poleadditional == before.poleadditional &&
                         shown.poledirection == before.poledirection &&
                         shown.poleinterval == before.poleinterval &&
                         shown.polestructure == before.polestructure;
  if (!shown.poles) {
    if (before.poles) WriteValues(out, ids::kTrackPoleEnd, index);
  } else if (!samePoles) {
    WriteValues(out, ids::kTrackPole, index, shown.poleadditional, shown.poledirection,
                shown.poleinterval, shown.polestructure);
  }
}

// The output's rail prevtrk, which carried the main rail, ends there: x and y are the main rail's
// offsets seen from the rail the path leaves.
void EndLeftRail(RunState& s, float x, float y) {
  WriteValues(s.output, ids::kTrackRailEnd, s.prevtrk, x, y);
}

// The path moves onto side rail curtrk: the output's rail curtrk now carries the route's main
// rail.
void EnterSideRail(RunState& s) {
  BufferedFile* out = s.output;
  Track& side = s.track[s.curtrk];
  const Track& previous = s.track[s.prevtrk];
  // The output's rail curtrk, the route's rail until now, ends where the route has laid it.
  const bool laid = side.active;
  GetTrk(s.input, side, s.curtrk, false, false);
  if (laid) {
    WriteValues(out, ids::kTrackRailEnd, s.curtrk, side.x - previous.x, side.y - previous.y);
  }
  GetTrk(s.input, s.track[0], 0, true, false);
  GetTrk(s.input, side, s.curtrk, true, false);
  WriteValues(out, ids::kTrackRailStart, s.curtrk, -side.x, -side.y, s.track[0].railtype);
  side.touched = true;
}

// The path leaves side rail prevtrk: the output's rail prevtrk, which carried the main rail,
// ends and takes that rail back, unless the route ends it here. Returns whether it does: then
// the output's rail ends only after its walls, dikes and poles have been written again
// (EndLeftRail), so that they are written for a laid rail. x and y are where it ends.
bool LeaveSideRail(RunState& s, float x, float y) {
  Track& left = s.track[s.prevtrk];
  left.touched = true;
  if (GetTrk(s.input, left, s.prevtrk, true, false) == ids::kTrackRailEnd) {
    left.active = false;
    return true;
  }
  EndLeftRail(s, x, y);
  const Track& current = s.track[s.curtrk];
  WriteValues(s.output, ids::kTrackRailStart, s.prevtrk, left.x - current.x, left.y - current.y,
              left.railtype);
  return false;
}

}  // namespace

void TakePathDecision(RunState& s) {
  std::vector<int> changes;
  bool canstay = false;
  while (!s.candidates.IsEmpty()) {
    int rail = s.candidates.PopInt(-1, true);
    if (rail == s.curtrk || !ids::IsRailIndex(rail)) {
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
  if (s.curtrk == s.prevtrk) return;
  if (s.curtrk != 0) EnterSideRail(s);
  const float leftx = -s.track[s.prevtrk].x;
  const float lefty = -s.track[s.prevtrk].y;
  const bool leftends = s.prevtrk != 0 && LeaveSideRail(s, leftx, lefty);
  s.switched = true;
  // The output indexes whose rail changes, each once: the path's, the main rail's and the one left.
  const int indexes[] = {s.curtrk, 0, s.prevtrk};
  for (size_t k = 0; k < std::size(indexes); ++k) {
    const int index = indexes[k];
    if (std::find(indexes, indexes + k, index) != indexes + k) continue;
    const Track& shown = s.track[static_cast<size_t>(ExchangeIndex(s.curtrk, index))];
    const Track& before = s.track[static_cast<size_t>(ExchangeIndex(s.prevtrk, index))];
    WriteSideStructures(s.output, shown, before, index);
  }
  if (leftends) EndLeftRail(s, leftx, lefty);
}

void SplitPositionStep(RunState& s) {
  if (OnMainPath(s)) return;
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
