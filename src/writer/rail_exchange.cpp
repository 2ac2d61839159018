#include "writer/rail_exchange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/settings.h"
#include "core/text.h"
#include "route/command_ids.h"
#include "route/command_table.h"
#include "writer/command_fields.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

// A rail command's fields: the rail, its offsets and its type.
constexpr int kRailFields = 4;
// A train object closer than this to the path (in metres, laterally) stands on it.
constexpr float kOnPathDistance = 1.0f;

// A wall or dike the simulator accepts: its side is required (the command is rejected without
// one), an omitted or unreadable structure is 0.
void RecordSideStructure(const Stack& params, int& direction, int& structure) {
  int side = 0;
  if (!FieldSide(params, 1, side)) return;
  direction = side;
  structure = std::max(0, FieldInt(params, 2, 0));
}

bool LooksLikeTrain(const std::string& name) {
  for (const char* keyword : freeobjkeyword) {
    if (name.find(keyword) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

int ExchangeIndex(int path, int i) {
  if (i == 0) return path;
  if (i == path) return 0;
  return i;
}

bool HandleRail(RunState& s, int id, Stack& params) {
  int i = params.PopInt(0, false);
  if (!ids::IsRailIndex(i)) return true;
  Track& rail = s.track[i];
  // What the simulator holds after the command: an omitted value keeps the rail's own.
  float x = FieldFloat(params, 1, rail.x);
  float y = FieldFloat(params, 2, rail.y);
  int type = FieldInt(params, 3, rail.railtype);
  if (i != s.curtrk) {
    rail.x = x;
    rail.y = y;
    rail.railtype = type;
  }
  rail.active = id != ids::kTrackRailEnd;
  rail.touched = true;
  if (OnMainPath(s)) return true;
  if (i == s.curtrk) {
    // The rail the path follows is the output's main rail: it lies where the route's main rail
    // lies, seen from the path, and what the route gives beyond its type is not the main rail's.
    type = s.track[0].railtype;
    x = -x;
    while (params.Size() > kRailFields) params.PopE(true);
  } else {
    x -= s.track[s.curtrk].x;
  }
  SetField(params, 1, x);
  SetField(params, 2, y);
  SetField(params, 3, type);
  // A change of path has written these two rails itself in this block.
  if (i == s.curtrk || i == s.prevtrk) return !s.switched;
  return true;
}

bool HandleRailType(RunState& s, Stack& params) {
  int i = params.PopInt(0, false);
  if (!ids::IsRailIndex(i)) return true;
  Track& rail = s.track[i];
  rail.railtype = params.Peek(1, 0);
  if (OnMainPath(s)) return true;
  return rail.touched && i != s.curtrk && i != s.prevtrk;
}

bool HandleSideStructure(RunState& s, int id, Stack& params) {
  int i = params.PopInt(0, false);
  if (!ids::IsRailIndex(i)) return true;
  Track& rail = s.track[i];
  bool existed = true;
  switch (id) {
    case ids::kTrackPole:
      rail.poleadditional = FieldInt(params, 1, rail.poleadditional);
      rail.poledirection = FieldInt(params, 2, rail.poledirection);
      rail.poleinterval = FieldInt(params, 3, rail.poleinterval);
      rail.polestructure = FieldInt(params, 4, rail.polestructure);
      rail.poles = true;
      break;
    case ids::kTrackWall:
      RecordSideStructure(params, rail.walldirection, rail.wallstructure);
      break;
    case ids::kTrackDike:
      RecordSideStructure(params, rail.dikedirection, rail.dikestructure);
      break;
    case ids::kTrackPoleEnd:
      existed = rail.poles;
      rail.poles = false;
      break;
    case ids::kTrackWallEnd:
      existed = rail.wallstructure != -1;
      rail.wallstructure = -1;
      break;
    default:  // dikeend
      existed = rail.dikestructure != -1;
      rail.dikestructure = -1;
      break;
  }
  if (OnMainPath(s)) return true;
  // The end of what the rail does not have changes nothing; under the exchanged index the
  // simulator would report it for another rail.
  if (!existed) return false;
  int index = ExchangeIndex(s, i);
  if (index != i) SetField(params, 0, index);
  return true;
}

bool HandleFreeObj(RunState& s, Stack& params) {
  if (s.curtrk == 0) return true;
  int i = params.PopInt(0, true);
  int structure = params.PopInt(0, false);
  bool train = structure >= 0 && structure < kStructureIndexCount &&
               s.trainobject[static_cast<size_t>(structure)] && ids::IsRailIndex(i);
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
  if (params.IsEmpty()) return true;
  // A form or crack without its second rail has it empty.
  if (params.Size() == 1) SetField(params, 1, std::string());
  // The rails keep their order: a form's corner pieces stand at its first rail.
  int first = params.PopInt(0, false);
  if (ExchangeIndex(s, first) != first) SetField(params, 0, ExchangeIndex(s, first));
  std::string second;
  params.Element(1)->GetString(second, -1);
  // A side letter in place of the second rail stays.
  if (second.empty() || !IsDigit(second[0])) return true;
  int rail = TextToInt(second);
  if (ExchangeIndex(s, rail) != rail) SetField(params, 1, ExchangeIndex(s, rail));
  return true;
}

bool HandleDoppler(RunState& s, Stack& params) {
  const Track& main = s.track[0];
  if (main.x == 0 && main.y == 0) return true;
  SetField(params, 1, FieldFloat(params, 1, 0) - main.x);
  SetField(params, 2, FieldFloat(params, 2, 0) - main.y);
  return true;
}

bool HandleStructureFreeObj(RunState& s, Stack& params) {
  int structure = params.PopInt(0, false);
  if (structure < 0 || structure >= kStructureIndexCount) return true;
  std::string name;
  for (int i = 1; i < params.Size(); ++i) {
    params.Element(i)->GetString(name, -1);
    if (LooksLikeTrain(AsciiLower(name))) s.trainobject[static_cast<size_t>(structure)] = true;
  }
  return true;
}

}  // namespace korvex
