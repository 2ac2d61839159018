#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvex {

// The factors of a route's Options.UnitOfLength, as far as a track position needs them: the
// parts of "a:b:c" count in the last three factors, a plain number in the last one, and a
// position with more parts than there are factors is none. By default one factor of 1 m.
struct UnitOfLength {
  int factors = 1;
  double last = 1.0;
};

// The factors of the last UnitOfLength command in text, or nullopt when it has none. A factor
// that is not a positive number counts as 1 m, as the simulator takes it.
std::optional<UnitOfLength> FindUnitOfLength(std::string_view text);

// The expression shifted by offset metres, when the simulator reads it as a track position (a
// number alone, or numbers joined by ":"), or nullopt when it is none. Only the last number
// changes: it gets offset in units of the last factor added and is written in its shortest
// exact form, so a plain number in metres moves by exactly offset. In an RW route (rw) a ";"
// begins a comment, which is kept.
std::optional<std::string> ShiftedTrackPosition(std::string_view expression, double offset,
                                                const UnitOfLength& units, bool rw);

}  // namespace korvex
