#include "writer/signals_writer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/bve_time.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/random.h"
#include "route/command_ids.h"
#include "signals/custom_signal.h"
#include "writer/command_fields.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kDefaultAspects = 3;
constexpr float kDefaultX = 0;
constexpr float kDefaultY = -1;  // the simulator's "no post" height: never shifted
constexpr int kDefaultSignalType = 1;
constexpr int kClosingDistance = 2000;
constexpr int kClosingDelay = 60;

// The preceding train runs ahead of the timetable by a random amount: rand() % range + base
// seconds for each strength of random signalling.
struct OffsetRange {
  int signalling;
  int range;
  int base;
};
constexpr OffsetRange kOffsets[] = {
    {kSignallingLight, 241, -300},   // 60 to 300 s ahead
    {kSignallingMedium, 321, -300},  // up to 300 s ahead, 20 s behind
    {kSignallingStrong, 361, -240},  // up to 240 s ahead, 120 s behind
};

int RandomOffset() {
  for (const OffsetRange& offset : kOffsets) {
    if (offset.signalling == global.signalling) return Random() % offset.range + offset.base;
  }
  return 0;
}

// A signal or relay's position in fields first and first + 1 (omitted: kDefaultX and kDefaultY),
// from the main rail to the rail the path follows, in x and y. The fields are written anew only
// where the position changes.
void ShiftToPath(const RunState& s, Stack& params, int first, float& x, float& y) {
  const float routex = FieldFloat(params, first, kDefaultX);
  const float routey = FieldFloat(params, first + 1, kDefaultY);
  const Track& path = s.track[s.curtrk];
  x = routex;
  y = routey;
  if (!(x == kDefaultX && y == kDefaultY)) x -= path.x;
  if (y != kDefaultY) y -= path.y;
  if (x != routex) SetField(params, first, x);
  if (y != routey) SetField(params, first + 1, y);
}

// The simulator takes the preceding train's times only in strictly ascending order: a time at or
// before the last one written becomes a second after it.
void WritePretrainAt(RunState& s, long long seconds) {
  std::string text;
  Sec2BVETime(text, static_cast<int>(seconds % kSecondsPerDay));
  ReCalculateTime(text, s.reftime);
  int time = BVETime2Sec(text);
  if (s.lastpretrain != -1 && time <= s.lastpretrain) {
    time = s.lastpretrain + 1;
    Sec2BVETime(text, time);
  }
  s.lastpretrain = time;
  WriteValues(s.output, ids::kTrackPretrain, text);
}

}  // namespace

bool WritesAspectSpeeds() {
  return !sigsys.customsignals;
}

bool WritesRunInterval() {
  return global.signalling == kSignallingNone;
}

bool WritesRoutePretrain() {
  return global.signalling == kSignallingNone && global.timetablemode == kTimetableDefault;
}

bool HandleSignal(RunState& s, Stack& params) {
  bool written = true;
  if (global.sigdistances != 0 || s.curtrk != 0 || sigsys.customsignals) {
    std::string label;
    if (params.Element(1) != nullptr) params.Element(1)->GetString(label, -1);
    if (global.sigdistances != 0) {
      label = Format("%s$chr(13)%dm >", label.c_str(), s.sigdist);
      SetField(params, 1, label);
    }
    float x = kDefaultX;
    float y = kDefaultY;
    ShiftToPath(s, params, 2, x, y);
    if (sigsys.customsignals) {
      InsertCustomSignal(s.output, FieldInt(params, 0, kDefaultAspects), &label, x, y,
                         FieldInt(params, 4, kDefaultSignalType), true);
      written = false;
    }
  }
  WritePrecedingTrain(s);
  return written;
}

bool HandleRelay(RunState& s, Stack& params) {
  float x = kDefaultX;
  float y = kDefaultY;
  ShiftToPath(s, params, 0, x, y);
  if (!sigsys.customsignals) return true;
  InsertCustomSignal(s.output, 0, nullptr, x, y, 0, false);
  return false;
}

void WritePrecedingTrain(RunState& s) {
  if (global.signalling == kSignallingNone || s.reftime == -1) return;
  int offset = RandomOffset();
  // On a leg without length (also before any leg record) the preceding train is at the leg's
  // start time.
  long long length = static_cast<long long>(s.legendpos) - s.legstartpos;
  double along = 0;
  if (length != 0) {
    along = s.legduration * static_cast<double>(static_cast<long long>(s.pos) - s.legstartpos) /
            static_cast<double>(length);
  }
  WritePretrainAt(s, SaturatingInt(s.legstarttime + along + offset));
}

void WriteClosingPrecedingTrain(RunState& s) {
  if (global.signalling == kSignallingNone) return;
  WriteValues(s.output, ids::kTrackSection);
  int end = static_cast<int>(
      std::min<long long>(static_cast<long long>(s.pos) + kClosingDistance, INT_MAX));
  WriteValues(s.output, ids::kPosition, end);
  WritePretrainAt(s, static_cast<long long>(s.legstarttime) + s.legduration + kClosingDelay);
}

void WriteSignalSpeeds(RunState& s) {
  if (sigsys.customsignals) s.output->putstring(sigsys.speeds);
}

}  // namespace korvex
