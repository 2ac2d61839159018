#pragma once

namespace korvex::ids {

// Command ids of the intermediate form that the route writer treats specially (the command byte
// minus 32); the meta records are kMetaRecord of the command table.
inline constexpr int kUntemplated = -1;  // a type character the intermediate writer never uses
inline constexpr int kPosition = 0;
inline constexpr int kTrackSection = 6;
inline constexpr int kAspectSpeed = 18;
inline constexpr int kRunInterval = 19;
inline constexpr int kDeveloperId = 20;
inline constexpr int kTrainFolder = 24;
inline constexpr int kStructureFreeObj = 55;
inline constexpr int kLastOwnLine = 58;  // commands up to this id start a line of their own
inline constexpr int kRailStart = 59;
inline constexpr int kRail = 60;
inline constexpr int kRailEnd = 61;
inline constexpr int kRailType = 62;
inline constexpr int kAccuracy = 63;
inline constexpr int kCurve = 64;
inline constexpr int kTurn = 66;
inline constexpr int kAdhesion = 67;
inline constexpr int kSignal = 69;
inline constexpr int kSig = 70;
inline constexpr int kRelay = 71;
inline constexpr int kSta = 75;
inline constexpr int kStation = 76;
inline constexpr int kForm = 77;
inline constexpr int kPole = 78;
inline constexpr int kPoleEnd = 79;
inline constexpr int kWall = 80;
inline constexpr int kWallEnd = 81;
inline constexpr int kDike = 82;
inline constexpr int kDikeEnd = 83;
inline constexpr int kMarker = 84;
inline constexpr int kCrack = 87;
inline constexpr int kFreeObj = 88;
inline constexpr int kDoppler = 91;
inline constexpr int kPretrain = 92;
inline constexpr int kSigf = 97;

}  // namespace korvex::ids
