#pragma once

#include <string>

namespace korvex {

// The few commands whose parameters route reading reshapes, so that the intermediate form means
// the same for a CSV and an RW route. Each takes the parameter text the matcher captured and
// replaces it.

// Structure.Pole (CSV and RW): additional rails; pole index; file, the index 0 when the route
// gives none.
void ReshapePole(std::string& params);
// RW form: the side of a platform given as 9 (right) or -9 (left) becomes r or l.
void ReshapeForm(std::string& params);
// RW height: counted above the rail height of 0.3 that a CSV height includes; the sum is written
// as exactly as the simulator reckons it.
void ReshapeHeight(std::string& params);
// RW station: its fields are those of the CSV Track.Station, which the simulator reads alike;
// parentheses in the name become brackets, as the simulator makes them of an RW name.
void ReshapeStation(std::string& params);
// RW File: the train folder, its first piece alone.
void ReshapeFolder(std::string& params);

// The rail height an RW route has before its first Height command.
inline constexpr const char* kRwStartHeight = "0.3";

}  // namespace korvex
