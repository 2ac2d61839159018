/*
 * Treats the output written since start_ as the current expression and, while an offset is in
 * force, replaces it with its shifted form. Begin sets the offset and the first start, Separate
 * ends one expression and opens the next, and End handles the last.
 */
#include "directives/included_positions.h"

#include <string>

#include "core/buffered_file.h"

namespace korvex {

void IncludedPositions::Begin(const BufferedFile* out, double offset) {
  offset_ = offset;
  start_ = out->size();
}

void IncludedPositions::Separate(BufferedFile* out, char separator, std::string_view route) {
  Shift(out, route);
  out->putchar(separator);
  start_ = out->size();
}

void IncludedPositions::End(BufferedFile* out, std::string_view route) {
  Shift(out, route);
}

void IncludedPositions::Shift(BufferedFile* out, std::string_view route) {
  const int end = out->size();
  if (!shifting() || end <= start_) return;
  const std::string_view expression(out->data() + start_, static_cast<size_t>(end - start_));
  const std::optional<std::string> shifted =
      ShiftedTrackPosition(expression, offset_, Units(route), rw_);
  if (!shifted) return;
  out->setpos(start_, 0);
  out->removechars(end - start_);
  out->putstring(*shifted);
}

void IncludedPositions::NoteUnits(const std::optional<UnitOfLength>& units) {
  if (units) includedUnits_ = units;
}

const UnitOfLength& IncludedPositions::Units(std::string_view route) {
  if (includedUnits_) return *includedUnits_;
  // A route without the command stores the default unit, so its text is not searched again for the
  // next expression.
  if (!routeUnits_) routeUnits_ = FindUnitOfLength(route).value_or(UnitOfLength{});
  return *routeUnits_;
}

}  // namespace korvex
