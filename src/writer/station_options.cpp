#include "writer/station_options.h"

#include <climits>
#include <string>

#include "core/bve_time.h"
#include "core/settings.h"
#include "platform/random.h"
#include "writer/template_expansion.h"

namespace korvex {

namespace {

constexpr int kBestAdhesion = 255;
constexpr int kWorstAdhesion = 50;
constexpr int kAccuracyLevels = 4;
// Parameters of a station before its forced red signal: name, arrival, departure, pass alarm,
// doors.
constexpr int kStationTimesAndDoors = 4;
// System, arrival sound and stop duration follow the forced red signal.
constexpr int kStopParameters = 3;
constexpr int kDefaultStopDuration = 10;
constexpr int kStopVariation = 20;  // seconds either way
constexpr int kShortestStop = 5;
constexpr int kFewestPassengers = 10;
constexpr int kPassengerRange = 240;

void ReplaceFirst(Stack& params, int value) {
  params.Pop(true);
  params.Push(value);
}

int VariedStop(int stop) {
  long long varied =
      static_cast<long long>(stop) + Random() % (2 * kStopVariation + 1) - kStopVariation;
  if (varied <= kShortestStop) return kShortestStop;
  return varied > INT_MAX ? INT_MAX : static_cast<int>(varied);
}

}  // namespace

void HandleTrainFolder(Stack& params) {
  params.Pop(true);
  params.Push(global.trainname);
}

void HandleAccuracy(Stack& params) {
  if (global.trackquality != 0) ReplaceFirst(params, Random() % kAccuracyLevels + 1);
}

void HandleAdhesion(Stack& params) {
  if (global.adhesion == kAdhesionRandom) {
    ReplaceFirst(params, Random() % (kBestAdhesion - kWorstAdhesion + 1) + kWorstAdhesion);
  } else if (global.adhesion == kAdhesionGood) {
    ReplaceFirst(params, kBestAdhesion);
  } else if (global.adhesion == kAdhesionPoor) {
    ReplaceFirst(params, kWorstAdhesion);
  }
}

void HandleStation(RunState& s, Stack& params) {
  if (params.Size() <= kStationTimesAndDoors) return;
  std::string name;
  std::string arrival;
  std::string departure;
  params.PopString(name, true, -1);
  params.PopString(arrival, true, -1);
  params.PopString(departure, true, -1);
  ReCalculateTime(arrival, s.reftime);
  ReCalculateTime(departure, s.reftime);
  bool terminus = departure.size() <= 1;
  int passalarm = params.PopInt(0, true);
  int doors = params.PopInt(0, true);
  if (!params.IsEmpty()) {
    int forcedred = params.PopInt(0, true);
    if (!terminus && global.starteraspect != 0) forcedred = Random() % 2;
    if (params.Size() >= kStopParameters && (global.stationwait != 0 || global.stationjam != 0)) {
      std::string system;
      std::string sound;
      params.PopString(system, true, -1);
      params.PopString(sound, true, -1);
      int stop = params.PopInt(kDefaultStopDuration, true);
      if (global.stationwait != 0) stop = VariedStop(stop);
      if (global.stationjam != 0 && !params.IsEmpty()) {
        ReplaceFirst(params, Random() % kPassengerRange + kFewestPassengers);
      }
      PutBack(params, system, sound, stop);
    }
    PutBack(params, forcedred);
  }
  PutBack(params, name, arrival, departure, passalarm, doors);
}

}  // namespace korvex
