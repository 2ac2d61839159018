#pragma once

#include <string>

namespace korvex::bench {

enum class RouteKind { kCsv, kRw, kDirective };

// The file extension of a kind of route: ".csv", ".rw" or ".kvf".
const char* RouteExtension(RouteKind kind);

// A route of the given kind of at least bytes characters: a route header with structures, then
// a track of 25 m blocks with a side rail beside the main rail all along, a second rail that
// leaves the main rail and rejoins it every 10 km, curves, pitches, signals, stations with times,
// limits, free objects (trees and parked trains), walls and comment lines. The directive route
// is the CSV route with values, words, random numbers and chances in it.
std::string GenerateRoute(RouteKind kind, size_t bytes);

// A CSV route of positions alone, with rail 1 running beside the main rail from the first
// position to the last: one long chain for the search for alternative paths.
std::string GenerateSideRailRoute(int positions);

// An RW route of about bytes characters whose one long line opens a command ("Station(") again
// and again without closing it.
std::string GenerateOpeningCommandsLine(size_t bytes);

// A directive route file of a few hundred characters whose repeat section writes about bytes
// characters without a line end: RW commands ("@Station(") in an RW route, or CSV statements
// (".sta x;") that no comma ends in a CSV one.
std::string GenerateRepeatedLine(RouteKind syntax, size_t bytes);

}  // namespace korvex::bench
