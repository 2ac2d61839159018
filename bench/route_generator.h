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

}  // namespace korvex::bench
