#pragma once

#include <string>

namespace korvex {

// Room for a name in the route and train lists, terminator not counted.
inline constexpr size_t kMaxPathText = 260;
inline constexpr size_t kMaxSigsysName = 15;
inline constexpr const char* kConfigFile = "kvx10_2.cfg";
inline constexpr const char* kOutputRouteName = "kvxtemp.csv";

// The kinds of route file a selection can name (GlobalSettings::routetype).
inline constexpr signed char kNoRoute = 0;
inline constexpr signed char kRwRoute = 1;
inline constexpr signed char kCsvRoute = 2;
inline constexpr signed char kDirectiveRoute = 3;  // a Korvex directive route (.kvf)

// The option codes: the numbers of the options dialog's radio buttons, which the option fields
// hold and the configuration file stores.
inline constexpr int kSignallingNone = 650, kSignallingLight = 651, kSignallingMedium = 652,
                     kSignallingStrong = 656;
inline constexpr int kAdhesionNone = 653, kAdhesionRandom = 654, kAdhesionGood = 655,
                     kAdhesionPoor = 657;
inline constexpr int kAltPathLeave = 700, kAltPathRemove = 701, kAltPathRelocate = 702;
inline constexpr int kTimetableDefault = 710, kTimetableCustom = 711, kTimetableRandom = 712,
                     kTimetableRealTime = 713;

// The settings and current selections. Option fields hold option codes.
struct GlobalSettings {
  std::string bvefolder;
  std::string routefolder;
  std::string trainfolder;
  std::string bveexe;
  std::string currentfolder;
  std::string routefile;
  std::string trainname;
  signed char routetype = kNoRoute;
  std::string tempcsv;  // the output route: routefolder / kvxtemp.csv
  int devmode = 0;
  int trackquality = 0;
  int stationwait = 0;
  int stationjam = 0;
  int starteraspect = 0;
  int tilting = 0;
  int signalling = kSignallingNone;
  int adhesion = kAdhesionNone;
  int altpathtrains = kAltPathLeave;
  int timetablemode = kTimetableDefault;
  int showerrors = 0;
  int altpathchance = 20;
  int sigdistances = 0;
  int starttime = 59400;
  int easestrict = 0;
};

// The chosen signal system.
struct SignalSystemRecord {
  std::string name;       // at most 15 characters; "BVE Default" for none
  std::string folder;     // its folder inside the working folder
  std::string signaldef;  // the template written for each signal
  std::string relaydef;   // the template written for each relay
  std::string speeds;     // route text appended in place of the route's signal speeds
  bool customsignals = false;
};

inline constexpr const char* kDefaultSignalSystem = "BVE Default";

extern GlobalSettings global;
extern SignalSystemRecord sigsys;

// Every field of global to its reset value (tempcsv is kept).
void ResetGlobals();
// Reads kvx10_2.cfg from the working folder (or sets the default folders, telling the user when
// the file is there but cannot be read), then sets currentfolder to routefolder and tempcsv to
// routefolder / kvxtemp.csv. Path lines are taken whole, however long.
void LoadConfig();
// Writes the eight lines of kvx10_2.cfg. False when the file could not be written.
bool SaveConfig();

}  // namespace korvex
