#pragma once

#include <string>

#include "route/intermediate.h"

namespace korvex::ids {

// Command ids: the row of a command in the command table and, plus 32, the type character of its
// lines in the intermediate form. A name says the section and the command it is for, so that
// Structure.Pole (kStructurePole) and Track.Pole (kTrackPole) never share one.

// Track position ("1000,").
inline constexpr int kPosition = 0;

// Section headers ("With Track", RW "[Railway]"), in the order route, train, structure, texture,
// cycle, track.
inline constexpr int kRouteSection = 1;
inline constexpr int kTrainSection = 2;
inline constexpr int kStructureSection = 3;
inline constexpr int kTextureSection = 4;
inline constexpr int kCycleSection = 5;
inline constexpr int kTrackSection = 6;
inline constexpr int kFirstSection = kRouteSection;
inline constexpr int kLastSection = kTrackSection;

// The namespace prefix of a single command ("Track."), in the order of the sections.
inline constexpr int kRoutePrefix = 7;
inline constexpr int kTrackPrefix = 12;
inline constexpr int kFirstPrefix = kRoutePrefix;
inline constexpr int kLastPrefix = kTrackPrefix;
// A prefix's id minus this is the id of its section.
inline constexpr int kPrefixToSection = kFirstPrefix - kFirstSection;

// Signal(n).Load: the last id that can begin a line without a "." before it.
inline constexpr int kSignalLoad = 13;
inline constexpr int kLastLineStart = kSignalLoad;

// The commands written after a ".", from here to the end of the table.
inline constexpr int kFirstDotCommand = 14;

inline constexpr int kRouteComment = 14;
inline constexpr int kRouteTimetable = 15;
inline constexpr int kRouteGauge = 17;
inline constexpr int kRouteSignal = 18;  // the speed of an aspect
inline constexpr int kRouteRunInterval = 19;
inline constexpr int kRouteDeveloperId = 20;
inline constexpr int kTrainFolder = 24;  // RW "File ="
inline constexpr int kTrainRail = 25;    // the running sound of a rail type
inline constexpr int kTrainRun = 26;
inline constexpr int kStructureRail = 30;
inline constexpr int kStructurePole = 31;
inline constexpr int kStructureFormCLNoIndex = 37;  // written with the index 0
inline constexpr int kStructureFreeObj = 55;
inline constexpr int kTextureBackground = 57;
inline constexpr int kCycleGroundParams = 58;
// Commands up to this id, those outside the Track section, start a line of their own in the
// output route.
inline constexpr int kLastOwnLine = 58;

// The commands of the Track section, from here to kLastTrackCommand: in RW the ones written after
// an "@".
inline constexpr int kFirstTrackCommand = kLastOwnLine + 1;
inline constexpr int kTrackRailStart = 59;
inline constexpr int kTrackRail = 60;
inline constexpr int kTrackRailEnd = 61;
inline constexpr int kTrackRailType = 62;
inline constexpr int kTrackAccuracy = 63;
inline constexpr int kTrackCurve = 64;
inline constexpr int kTrackPitch = 65;
inline constexpr int kTrackTurn = 66;
inline constexpr int kTrackAdhesion = 67;
inline constexpr int kTrackFog = 68;
inline constexpr int kTrackSignal = 69;
inline constexpr int kTrackSig = 70;
inline constexpr int kTrackRelay = 71;
inline constexpr int kTrackStop = 74;
inline constexpr int kTrackSta = 75;
inline constexpr int kTrackStation = 76;
inline constexpr int kTrackForm = 77;
inline constexpr int kTrackPole = 78;
inline constexpr int kTrackPoleEnd = 79;
inline constexpr int kTrackWall = 80;
inline constexpr int kTrackWallEnd = 81;
inline constexpr int kTrackDike = 82;
inline constexpr int kTrackDikeEnd = 83;
inline constexpr int kTrackMarker = 84;
inline constexpr int kTrackHeight = 85;
inline constexpr int kTrackCrack = 87;
inline constexpr int kTrackFreeObj = 88;
inline constexpr int kTrackAnnounce = 90;
inline constexpr int kTrackDoppler = 91;
inline constexpr int kTrackPretrain = 92;
inline constexpr int kTrackSigf = 97;
inline constexpr int kLastTrackCommand = 98;
// The simulator's own constructs ($chr, $rnd, $sub) that the pre-pass carries out are named in
// directives/simulator_constructs.h, which lies below this folder.

// Line ids outside the table. A line of kCarried is a statement of the route that no command of
// the table matches, carried into the output unchanged (route/carried_command.h); kMetaRecord
// lines are the meta records that cleaning adds; kEmptyLine is what LineId gives for an empty
// line.
inline constexpr int kCarried = -1;
inline constexpr int kMetaRecord = -2;
inline constexpr int kEmptyLine = -100;

// The kinds of the meta records, their first field.
inline constexpr int kSignalDistanceRecord = 0;  // the distance to the next counted signal
inline constexpr int kPathRecord = 1;            // a switch pair: from one rail onto another
inline constexpr int kStationLegRecord = 3;      // departure, next station, running time

// The rails a route can use: 0, the main rail, to 15.
inline constexpr int kRailCount = 16;
// Whether index names one of those rails.
inline constexpr bool IsRailIndex(int index) {
  return index >= 0 && index < kRailCount;
}
// Track positions at which a new block of the route begins are multiples of this many metres.
inline constexpr int kBlockLength = 25;

// The command id of an intermediate line: its type character, taken unsigned, minus 32;
// kEmptyLine, outside every range of ids, for an empty line.
inline int LineId(const std::string& line) {
  if (line.empty()) return kEmptyLine;
  return static_cast<unsigned char>(line[0]) - kCommandByteOffset;
}

}  // namespace korvex::ids
