#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvex {

// How the simulator cuts the statements of an RW route, and what they are in the CSV syntax.

// Where the comment of an RW line begins: at the first ";" outside parentheses (each "@" begins
// a command with its parentheses anew); npos when there is none.
size_t RwCommentStart(std::string_view line);

// Where the next command of an RW railway line begins: the next "@" from from on, npos when there
// is none. An "@" inside parentheses that directly follows a lead byte of a Shift-JIS character
// is that character's second byte (a station name in Japanese), not a command sign.
size_t NextCommandSign(std::string_view line, size_t from);

// An RW track command ("Curve(500)", "Curve 500", "DikeEnd", "Rail(2,7" without its closing
// parenthesis), cut as the simulator cuts it: its name (up to the first blank outside
// parentheses, or up to its last group of parentheses), then its arguments, in that group or
// after the blank. Closing parentheses beyond the opening ones are left out. A station with all
// six fields is read otherwise: its name and fields may hold parentheses, and its arguments run
// to the last closing parenthesis, or to the end when the piece does not end with one. named is
// false when the name would hold parentheses ("Curve(500)FreeObj(0,1)", "FreeObj(0,1)(2,3)",
// "Curve(500) x"): the simulator knows no command of that name.
struct RwCommand {
  std::string_view name;
  std::string_view args;
  bool named = false;
};
RwCommand CutRwCommand(std::string_view piece);

// The CSV form of an RW track command piece: ".Name a;b" ("," between arguments becomes ";");
// a piece without a command name as it stands, after a ".".
std::string CsvFormOfCommand(const RwCommand& command, std::string_view piece);
// The CSV form of an RW "Key = Value" statement: ".Key Value", with "," in the value as ";"; a
// statement without "=" as it stands, after a ".".
std::string CsvFormOfKeyValue(std::string_view statement);
// The CSV Route.Comment statement that gives the route the comment text (lines ending in "\n"):
// its line ends, commas and parentheses are written as $Chr, which the simulator turns back.
std::string CommentStatement(std::string_view comment);

}  // namespace korvex
