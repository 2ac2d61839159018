#include "writer/rail_exchange.h"

#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "route/command_table.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kDefaultPoleInterval = 50;
// A train object closer than this to the path (in metres, laterally) stands on it.
constexpr float kOnPathDistance = 1.0f;

bool IsRailIndex(int i) {
  return i >= 0 && i < ids::kRailCount;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool LooksLikeTrain(const std::string& name) {
  for (const char* keyword : freeobjkeyword) {
    if (name.find(keyword) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

int ExchangeIndex(const RunState& s, int i) {
  if (i == 0) return s.curtrk;
  if (i == s.curtrk) return 0;
  return i;
}

bool HandleRail(RunState& s, int id, Stack& params) {
  int i = params.PopInt(0, false);
  if (!IsRailIndex(i)) return true;
  params.Pop(true);
  Track& rail = s.track[i];
  float x = params.PopFloat(rail.x, true);
  float y = params.PopFloat(rail.y, true);
  int type = params.PopInt(rail.railtype, true);
  params.MakeEmpty();
  if (i == s.curtrk) {
    // The rail the path follows is the output's main rail: it lies where the route's main rail
    // lies, seen from the path.
    type = s.track[0].railtype;
    x = -x;
  } else {
    rail.x = x;
    rail.y = y;
    rail.railtype = type;
    x -= s.track[s.curtrk].x;
  }
  PutBack(params, i, x, y, type);
  rail.active = id != ids::kTrackRailEnd;
  rail.touched = true;
  // A change of path has written these two rails itself in this block.
  if (i == s.curtrk || i == s.prevtrk) return !s.switched;
  return true;
}

bool HandleRailType(RunState& s, Stack& params) {
  int i = params.PopInt(0, false);
  if (!IsRailIndex(i)) return true;
  params.Pop(true);
  Track& rail = s.track[i];
  rail.railtype = params.PopInt(0, true);
  params.MakeEmpty();
  PutBack(params, i, rail.railtype);
  if (s.curtrk == 0 && s.prevtrk == 0) return true;
  return rail.touched && i != s.curtrk && i != s.prevtrk;
}

bool HandleSideStructure(RunState& s, int id, Stack& params) {
  int i = params.PopInt(0, false);
  if (!IsRailIndex(i)) return true;
  params.Pop(true);
  Track& rail = s.track[i];
  int index = ExchangeIndex(s, i);
  switch (id) {
    case ids::kTrackPole:
      rail.poleadditional = params.PopInt(0, true);
      rail.poledirection = params.PopInt(0, true);
      rail.poleinterval = params.PopInt(kDefaultPoleInterval, true);
      rail.polestructure = params.PopInt(0, true);
      PutBack(params, index, rail.poleadditional, rail.poledirection, rail.poleinterval,
              rail.polestructure);
      break;
    case ids::kTrackWall:
      rail.walldirection = params.PopInt(0, true);
      rail.wallstructure = params.PopInt(0, true);
      PutBack(params, index, rail.walldirection, rail.wallstructure);
      break;
    case ids::kTrackDike:
      rail.dikedirection = params.PopInt(0, true);
      rail.dikestructure = params.PopInt(0, true);
      PutBack(params, index, rail.dikedirection, rail.dikestructure);
      break;
    case ids::kTrackPoleEnd:
      rail.polestructure = -1;
      PutBack(params, index);
      break;
    case ids::kTrackWallEnd:
      rail.wallstructure = -1;
      PutBack(params, index);
      break;
    default:  // dikeend
      rail.dikestructure = -1;
      PutBack(params, index);
      break;
  }
  return true;
}

bool HandleFreeObj(RunState& s, Stack& params) {
  if (s.curtrk == 0) return true;
  int i = params.PopInt(0, true);
  int structure = params.PopInt(0, false);
  bool train = structure >= 0 && structure < kStructureIndexCount &&
               s.trainobject[static_cast<size_t>(structure)] && IsRailIndex(i);
  if (!train) {
    PutBack(params, ExchangeIndex(s, i));
    return true;
  }
  params.Pop(true);
  float x = params.PopFloat(0, true);
  float y = params.PopFloat(0, true);
  bool written = true;
  float distance = std::fabs(s.track[i].x + x - s.track[s.curtrk].x);
  if (distance < kOnPathDistance && y == 0) {
    if (i == 0 && global.altpathtrains == kAltPathRelocate) {
      i = s.curtrk;
      x = distance;
    } else if (i == s.curtrk && global.altpathtrains == kAltPathRelocate) {
      i = 0;
      x = distance;
    } else if (global.altpathtrains == kAltPathRemove) {
      written = false;
      x = distance;
    }
  }
  PutBack(params, ExchangeIndex(s, i), structure, x, 0);
  return written;
}

bool HandleFormOrCrack(RunState& s, Stack& params) {
  int first = ExchangeIndex(s, params.PopInt(0, true));
  if (params.IsEmpty()) {
    PutBack(params, first);
    return true;
  }
  std::string second;
  params.PopString(second, true, -1);
  if (second.empty() || !IsDigit(second[0])) {
    // A side letter instead of a second rail.
    PutBack(params, first, second);
    return true;
  }
  int rail = TextToInt(second);
  if (rail == 0 || rail == s.curtrk) second = Format("%d", ExchangeIndex(s, rail));
  if (first <= TextToInt(second)) {
    PutBack(params, first, second);
  } else {
    PutBack(params, second, first);
  }
  return true;
}

bool HandleDoppler(RunState& s, Stack& params) {
  std::string name;
  params.PopString(name, true, -1);
  float x = params.PopFloat(0, true) - s.track[0].x;
  float y = params.PopFloat(0, true) - s.track[0].y;
  PutBack(params, name, x, y);
  return true;
}

bool HandleStructureFreeObj(RunState& s, Stack& params) {
  if (params.IsEmpty()) return true;
  std::string index;
  params.PopString(index, true, -1);
  int structure = TextToInt(index);
  Stack names;
  std::string name;
  while (!params.IsEmpty()) {
    params.PopString(name, true, -1);
    name = AsciiLower(name);
    if (structure >= 0 && structure < kStructureIndexCount && LooksLikeTrain(name)) {
      s.trainobject[static_cast<size_t>(structure)] = true;
    }
    names.PushE(name);
  }
  params = std::move(names);
  params.Push(index);
  return true;
}

}  // namespace korvex
