/*
 * Moves track positions by a distance in metres, taking a route's length factors into account.
 * FindUnitOfLength scans the whole text and has ReadFactors reduce each command to a count and the
 * last factor. ShiftedTrackPosition takes that result: the count limits how many parts a position
 * may have, and the last factor converts the offset.
 */
#include "directives/track_offset.h"

#include <algorithm>
#include <cstddef>

#include "core/text.h"
#include "directives/expression_number.h"

namespace korvex {
namespace {

// Kept in lower case because FindUnitOfLength compares its first letter with a lowered character.
constexpr std::string_view kUnitOfLength = "unitoflength";

bool IsWordCharacter(char c) {
  return IsLetter(c) || IsDigit(c);
}

// Whether the command word stands at text[at], not inside a longer word.
bool CommandWordAt(std::string_view text, size_t at) {
  // A "." before the word is allowed, so both "Options.UnitOfLength" and ".UnitOfLength" match.
  if (at > 0 && IsWordCharacter(text[at - 1])) return false;
  if (!StartsWithIgnoringCase(text.substr(at), kUnitOfLength)) return false;
  const size_t end = at + kUnitOfLength.size();
  return end == text.size() || !IsWordCharacter(text[end]);
}

// The factors given by the arguments after the command word: up to the end of the expression
// or a closing parenthesis, ";" between them.
UnitOfLength ReadFactors(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at < text.size() && (text[at] == '(' || text[at] == '=')) ++at;
  const size_t end = std::min(text.find_first_of("),\r\n", at), text.size());
  const std::string_view arguments = text.substr(at, end - at);
  // Counting starts at 0, unlike the struct's default. The loop runs at least once, so a command
  // without arguments still gives one factor of 1.
  UnitOfLength units{0, 1.0};
  size_t from = 0;
  for (;;) {
    const size_t cut = std::min(arguments.find(';', from), arguments.size());
    const std::optional<double> factor = ExpressionNumber(arguments.substr(from, cut - from));
    // Overwritten on every pass, so the last argument remains: "300; 20; 0.5" ends as 3 factors
    // with 0.5. It stays above zero, which the division in ShiftedTrackPosition relies on.
    units.last = factor && *factor > 0 ? *factor : 1.0;
    ++units.factors;
    if (cut == arguments.size()) return units;
    from = cut + 1;
  }
}

}  // namespace

std::optional<UnitOfLength> FindUnitOfLength(std::string_view text) {
  std::optional<UnitOfLength> units;
  for (size_t at = 0; at < text.size(); ++at) {
    if (AsciiLower(text[at]) == kUnitOfLength[0] && CommandWordAt(text, at)) {
      units = ReadFactors(text, at + kUnitOfLength.size());
      // One less than the word's length, because the loop's own step adds the other.
      at += kUnitOfLength.size() - 1;
    }
  }
  return units;
}

std::optional<std::string> ShiftedTrackPosition(std::string_view expression, double offset,
                                                const UnitOfLength& units, bool rw) {
  const size_t end = rw ? std::min(expression.find(';'), expression.size()) : expression.size();
  const std::string_view position = expression.substr(0, end);
  // Every part must be a number; the last one is the one that moves.
  int parts = 0;
  size_t lastStart = 0;
  for (size_t from = 0;;) {
    const size_t cut = std::min(position.find(':', from), position.size());
    if (!ExpressionNumber(position.substr(from, cut - from))) return std::nullopt;
    ++parts;
    lastStart = from;
    if (cut == position.size()) break;
    from = cut + 1;
  }
  if (parts > units.factors) return std::nullopt;
  const std::string_view last = position.substr(lastStart);
  const std::string_view number = Trimmed(last);
  // Trimmed gives a view into last, so the pointer difference is the number of blanks before the
  // number. In " 120.25 " the number starts at 1, and the blanks on both sides are copied back.
  const size_t numberStart = lastStart + static_cast<size_t>(number.data() - last.data());
  // With a last factor of 0.5, an offset of 1000 adds 2000, so "5:10" becomes "5:2010". The number
  // can be read without a check because the loop above has accepted this part.
  const double shifted = *ExpressionNumber(number) + offset / units.last;
  std::string result(expression.substr(0, numberStart));
  result += ShortestDecimal(shifted);
  result += expression.substr(numberStart + number.size());
  return result;
}

}  // namespace korvex
