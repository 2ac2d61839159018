/*
 * Cuts route lines into commands and turns these into CSV text. RwCommentStart and NextCommandSign
 * find where a line's comment and its next command begin, CutRwCommand splits one piece into name
 * and arguments, and the CsvFormOf functions write the result out. The name and arguments are
 * views into the caller's text, which must outlive them; the CSV forms own their characters. No
 * state is kept between calls.
 */
#include "route/rw_statements.h"

#include <algorithm>

#include "core/text.h"
#include "route/statement_text.h"

namespace korvex {
namespace {

constexpr std::string_view kStation = "station";
// A station with all six fields: its parentheses may hold parentheses of their own.
constexpr long kStationSeparators = 5;

bool IsStation(std::string_view name) {
  return SameIgnoringCase(name, kStation);
}

// text with every "," as ";": the RW separator of arguments is CSV's ";".
std::string Separated(std::string_view text) {
  std::string csv(text);
  std::replace(csv.begin(), csv.end(), ',', ';');
  return csv;
}

long Separators(std::string_view text) {
  return std::count(text.begin(), text.end(), ',') + std::count(text.begin(), text.end(), ';');
}

// piece without the closing parentheses at its end that no opening one has.
std::string_view WithoutExtraClosings(std::string_view piece) {
  // Counts decide, not nesting: "2,7))" has no opening and two closings, so both go and "2,7" is
  // left.
  long open = std::count(piece.begin(), piece.end(), '(');
  long close = std::count(piece.begin(), piece.end(), ')');
  while (close > open && !piece.empty() && piece.back() == ')') {
    piece.remove_suffix(1);
    --close;
    // Trimming inside the loop uncovers the next ")" when blanks part the two, as in "500) )".
    piece = Trimmed(piece);
  }
  return piece;
}

// The first blank outside parentheses; npos when there is none.
size_t FirstOuterBlank(std::string_view piece) {
  // The depth stops at zero, so a stray ")" does not hide a later blank. In "Curve(500) x" the
  // blank at 10 is found.
  int depth = 0;
  for (size_t at = 0; at < piece.size(); ++at) {
    const char c = piece[at];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && IsBlank(c)) return at;
  }
  return std::string_view::npos;
}

// The "(" that opens the group the last character, a ")", closes; npos when none does.
size_t LastGroupOpening(std::string_view piece) {
  // Walks backwards and needs a ")" as last character, which makes the depth 1 before any "(" is
  // met. For "FreeObj(0,1)(2,3)" it returns 12, the second group.
  int depth = 0;
  for (size_t at = piece.size(); at-- > 0;) {
    if (piece[at] == ')') ++depth;
    if (piece[at] == '(' && --depth == 0) return at;
  }
  return std::string_view::npos;
}

// The first byte of a two-byte Shift-JIS character, whose second byte may be an ASCII "@".
bool IsShiftJisLeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool HoldsParenthesis(std::string_view text) {
  return text.find_first_of("()") != std::string_view::npos;
}

RwCommand Command(std::string_view name, std::string_view args) {
  RwCommand command{Trimmed(name), Trimmed(args), false};
  command.named = !command.name.empty() && !HoldsParenthesis(command.name);
  return command;
}

}  // namespace

size_t RwCommentStart(std::string_view line) {
  int depth = 0;
  for (size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    // Without this reset an unclosed "(", as in "@Rail(2,7 @Curve(500) ; x", would hide the
    // comment.
    if (c == '@') depth = 0;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c == ';' && depth == 0) return at;
  }
  return std::string_view::npos;
}

size_t NextCommandSign(std::string_view line, size_t from) {
  int depth = 0;
  for (size_t at = from; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    // An "@" inside parentheses still counts after an ordinary byte, so "Rail(2,7@Curve(500)"
    // gives 8. The test at > from keeps the look back within the searched range.
    if (c == '@' && !(depth > 0 && at > from && IsShiftJisLeadByte(line[at - 1]))) return at;
  }
  return std::string_view::npos;
}

RwCommand CutRwCommand(std::string_view piece) {
  piece = Trimmed(piece);
  // This index stays valid to the end of the function, as later steps take only closings and
  // blanks off the end of piece.
  const size_t open = piece.find('(');
  // Must come before the blank rule: "Station(A) B,1,2,3,4,5)" has five separators and yields "A)
  // B,1,2,3,4,5", where the blank would cut the name to "Station(A)".
  if (open != std::string_view::npos && IsStation(Trimmed(piece.substr(0, open))) &&
      Separators(piece.substr(open)) >= kStationSeparators) {
    const size_t close = piece.back() == ')' ? piece.size() - 1 : piece.size();
    return Command(piece.substr(0, open), piece.substr(open + 1, close - open - 1));
  }
  const size_t blank = FirstOuterBlank(piece);
  if (blank != std::string_view::npos) {
    std::string_view args = WithoutExtraClosings(Trimmed(piece.substr(blank)));
    if (args.size() >= 2 && args.front() == '(' && args.back() == ')') {
      args = args.substr(1, args.size() - 2);
    }
    return Command(piece.substr(0, blank), args);
  }
  piece = WithoutExtraClosings(piece);
  // An empty piece leaves here too, so piece.back() below has at least a "(" to look at.
  if (open == std::string_view::npos) return Command(piece, {});
  if (piece.back() != ')') return Command(piece.substr(0, open), piece.substr(open + 1));
  const size_t group = LastGroupOpening(piece);
  const size_t from = group == std::string_view::npos ? open : group;
  // Both parentheses are dropped: "Curve(500)" has 10 characters and from is 5, so 10 - 5 - 2 = 3
  // are kept, "500".
  return Command(piece.substr(0, from), piece.substr(from + 1, piece.size() - from - 2));
}

std::string CsvFormOfCommand(const RwCommand& command, std::string_view piece) {
  // The cut is ignored here and the whole piece is used, so its commas stay commas.
  if (!command.named) return "." + std::string(Trimmed(piece));
  std::string csv = "." + std::string(command.name);
  if (!command.args.empty()) csv += " " + Separated(command.args);
  return csv;
}

std::string CsvFormOfKeyValue(std::string_view statement) {
  // The first "=" parts key and value, so "a=b=c,d" becomes ".a b=c;d".
  const size_t equals = statement.find('=');
  if (equals == std::string_view::npos) return "." + std::string(Trimmed(statement));
  std::string csv = "." + std::string(Trimmed(statement.substr(0, equals)));
  const std::string_view value = Trimmed(statement.substr(equals + 1));
  if (!value.empty()) csv += " " + Separated(value);
  return csv;
}

std::string CommentStatement(std::string_view comment) {
  std::string csv = "Route.Comment ";
  for (char c : comment) {
    switch (c) {
      case '\n':
        csv += "$Chr(10)";
        break;
      case ',':
        csv += "$Chr(44)";
        break;
      case '(':
        csv += "$Chr(40)";
        break;
      case ')':
        csv += "$Chr(41)";
        break;
      default:
        csv.push_back(c);
    }
  }
  return csv;
}

}  // namespace korvex
