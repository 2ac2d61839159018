#include "writer/station_options.h"

#include <climits>
#include <iterator>
#include <string>
#include <vector>

#include "core/bve_time.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/random.h"
#include "route/command_ids.h"
#include "writer/command_fields.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kBestAdhesion = 255;
constexpr int kWorstAdhesion = 50;
constexpr int kAccuracyLevels = 4;
// The fields of a sta command: name, arrival, departure, pass alarm, doors, forced red signal,
// system, arrival sound, stop duration (s), passenger ratio (%), then the departure sound and
// more.
constexpr int kStaArrival = 1;
constexpr int kStaDeparture = 2;
constexpr int kStaForcedRed = 5;
constexpr int kStaSystem = 6;
constexpr int kStaStop = 8;
constexpr int kStaRatio = 9;
// A sta of four fields or fewer (no doors) is written as the route gives it, times included.
constexpr int kStaFieldsUnchanged = 4;
constexpr int kStaDepartureSound = 10;
// The fields of a station command: name, arrival, departure, forced red signal, system,
// departure sound. The simulator stops such a station for 15 s, opens both doors, takes 100 %
// passengers, runs ATC where the system is omitted and neither reopens the doors nor lets
// anything stand in them; a sta says so in its own fields, which are these where the station
// command gives none.
constexpr int kStationForcedRed = 3;
constexpr int kStationSystem = 4;
constexpr int kStationDepartureSound = 5;
// clang-format off
constexpr const char* kStationAsSta[] = {
    "", "", "",              // name, arrival, departure: the station's own
    "0", "B", "",            // no pass alarm, both doors, the forced red signal given
    "ATC", "", "15", "100",  // the system, no arrival sound, stop, passengers
    "", "",                  // the departure sound given, no timetable
    "0", "0", "0", "10"};    // reopening and its limit, interference in the doors, its rate
// clang-format on
// The simulator's stop duration where a sta's field is empty.
constexpr int kDefaultStopDuration = 15;
constexpr int kStopVariation = 20;  // seconds either way
constexpr int kShortestStop = 5;
constexpr int kFewestPassengers = 10;
constexpr int kPassengerRange = 240;

int VariedStop(int stop) {
  long long varied =
      static_cast<long long>(stop) + Random() % (2 * kStopVariation + 1) - kStopVariation;
  if (varied <= kShortestStop) return kShortestStop;
  return varied > INT_MAX ? INT_MAX : static_cast<int>(varied);
}

// The timetable options act on the arrival and departure (the first time met in the run becomes
// its reference time either way); without them the route's texts stay. Returns whether the
// station is a terminus: its departure is at most one mark.
bool RewriteTimes(RunState& s, Stack& params) {
  const bool rewritten = global.timetablemode != kTimetableDefault || global.easestrict != 0;
  std::string time;
  for (int field : {kStaArrival, kStaDeparture}) {
    if (params.Element(field) == nullptr) continue;
    params.Element(field)->GetString(time, -1);
    ReCalculateTime(time, s.reftime);
    if (rewritten) SetField(params, field, time);
  }
  std::string departure;
  if (params.Element(kStaDeparture) != nullptr)
    params.Element(kStaDeparture)->GetString(departure, -1);
  return departure.size() <= 1;
}

void DrawForcedRed(Stack& params, int field, bool terminus) {
  if (!terminus && global.starteraspect != 0) SetField(params, field, Random() % 2);
}

// Station wait and jam on the stop duration and the passenger ratio of a sta that has them (a
// stop duration with the system and arrival sound before it).
void DrawStopAndPassengers(Stack& params) {
  if (params.Size() <= kStaStop) return;
  if (global.stationwait != 0) {
    SetField(params, kStaStop, VariedStop(FieldInt(params, kStaStop, kDefaultStopDuration)));
  }
  if (global.stationjam != 0 && params.Size() > kStaRatio) {
    SetField(params, kStaRatio, Random() % kPassengerRange + kFewestPassengers);
  }
}

// The sta that means to the simulator what the station command in params means.
void StationAsSta(Stack& params) {
  std::vector<std::string> sta(std::begin(kStationAsSta), std::end(kStationAsSta));
  std::string field;
  for (int i = 0; !params.IsEmpty() && i <= kStationDepartureSound; ++i) {
    params.PopString(field, true, -1);
    if (i <= kStaDeparture) sta[static_cast<size_t>(i)] = field;  // name and times
    if (i == kStationForcedRed) sta[kStaForcedRed] = field;
    if (i == kStationSystem && !Trimmed(field).empty()) sta[kStaSystem] = field;
    if (i == kStationDepartureSound) sta[kStaDepartureSound] = field;
  }
  params.MakeEmpty();
  for (const std::string& text : sta) params.PushE(text);
}

}  // namespace

void HandleTrainFolder(Stack& params) {
  params.Pop(true);
  params.Push(global.trainname);
}

void HandleAccuracy(Stack& params) {
  if (global.trackquality != 0) SetField(params, 0, Random() % kAccuracyLevels + 1);
}

void HandleAdhesion(Stack& params) {
  if (global.adhesion == kAdhesionRandom) {
    SetField(params, 0, Random() % (kBestAdhesion - kWorstAdhesion + 1) + kWorstAdhesion);
  } else if (global.adhesion == kAdhesionGood) {
    SetField(params, 0, kBestAdhesion);
  } else if (global.adhesion == kAdhesionPoor) {
    SetField(params, 0, kWorstAdhesion);
  }
}

void HandleSta(RunState& s, Stack& params) {
  if (params.Size() <= kStaFieldsUnchanged) return;
  const bool terminus = RewriteTimes(s, params);
  if (params.Size() <= kStaForcedRed) return;  // no forced red signal: nothing is drawn
  DrawForcedRed(params, kStaForcedRed, terminus);
  if (global.stationwait != 0 || global.stationjam != 0) DrawStopAndPassengers(params);
}

bool HandleStation(RunState& s, Stack& params) {
  const bool terminus = RewriteTimes(s, params);
  DrawForcedRed(params, kStationForcedRed, terminus);
  if (global.stationwait == 0 && global.stationjam == 0) return true;
  StationAsSta(params);
  DrawStopAndPassengers(params);
  WriteCommand(s.output, ids::kTrackSta, &params);
  return false;
}

}  // namespace korvex
