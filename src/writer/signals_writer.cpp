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

// A signal or relay's position, from the main rail to the rail the path follows.
void ShiftToPath(const RunState& s, float& x, float& y) {
  const Track& path = s.track[s.curtrk];
  if (!(x == kDefaultX && y == kDefaultY)) x -= path.x;
  if (y != kDefaultY) y -= path.y;
}

void WritePretrainAt(RunState& s, long long seconds) {
  std::string text;
  Sec2BVETime(text, static_cast<int>(seconds % kSecondsPerDay));
  ReCalculateTime(text, s.reftime);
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
    int aspects = params.PopInt(kDefaultAspects, true);
    std::string label;
    params.PopString(label, true, -1);
    if (global.sigdistances != 0) label = Format("%s$chr(13)%dm >", label.c_str(), s.sigdist);
    float x = params.PopFloat(kDefaultX, true);
    float y = params.PopFloat(kDefaultY, true);
    ShiftToPath(s, x, y);
    int type = params.PopInt(kDefaultSignalType, true);
    PutBack(params, aspects, label, x, y, type);
    if (sigsys.customsignals) {
      InsertCustomSignal(s.output, aspects, &label, x, y, type, true);
      written = false;
    }
  }
  WritePrecedingTrain(s);
  return written;
}

bool HandleRelay(RunState& s, Stack& params) {
  float x = params.PopFloat(kDefaultX, true);
  float y = params.PopFloat(kDefaultY, true);
  ShiftToPath(s, x, y);
  PutBack(params, x, y);
  if (!sigsys.customsignals) return true;
  InsertCustomSignal(s.output, 0, nullptr, x, y, 0, false);
  return false;
}

void WritePrecedingTrain(RunState& s) {
  if (global.signalling == kSignallingNone || s.reftime == -1) return;
  int offset = RandomOffset();
  // No time can be interpolated on a leg without length (also before any leg record): the
  // preceding train gets no entry here.
  long long length = static_cast<long long>(s.legendpos) - s.legstartpos;
  if (length == 0) return;
  double along = s.legduration *
                 static_cast<double>(static_cast<long long>(s.pos) - s.legstartpos) /
                 static_cast<double>(length);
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
