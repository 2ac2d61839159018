#pragma once

#include <optional>
#include <string_view>

#include "directives/track_offset.h"

namespace korvex {

class BufferedFile;

// Shifts the track positions that an included file with an offset writes to the output, one
// expression at a time: the simulator shifts every expression of such a file that turns out to
// be a track position, after its $rnd and $sub are carried out.
class IncludedPositions {
 public:
  // rw: the route is an RW route (a ";" there begins a comment that runs to the line end).
  explicit IncludedPositions(bool rw) : rw_(rw) {}

  // The text read from here on moves its positions by offset metres (0: it keeps them); its
  // first expression begins at the end of out.
  void Begin(const BufferedFile* out, double offset);
  // At the end of an expression: a track position there is shifted, then separator is written
  // to out. route is the route's own text, whose UnitOfLength is looked for once.
  void Separate(BufferedFile* out, char separator, std::string_view route);
  // At the end of the text read: its last expression ends.
  void End(BufferedFile* out, std::string_view route);
  // A file included from here on has this UnitOfLength (when it has one): it holds over the
  // route's own.
  void NoteUnits(const std::optional<UnitOfLength>& units);

  bool shifting() const { return offset_ != 0; }

 private:
  void Shift(BufferedFile* out, std::string_view route);
  const UnitOfLength& Units(std::string_view route);

  bool rw_;
  double offset_ = 0;
  int start_ = 0;  // where the output's last expression begins
  std::optional<UnitOfLength> routeUnits_;
  std::optional<UnitOfLength> includedUnits_;
};

}  // namespace korvex
