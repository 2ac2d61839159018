#pragma once

#include <cstddef>
#include <string_view>

namespace korvex {

// The simulator's own directives that the pre-pass carries out as the simulator does.
enum class SimulatorDirective { kNone, kInclude, kIf, kElse, kEndIf };

// Where the simulator's directives are recognised. It splits a route into expressions at line
// ends, and in a CSV route (and a directive route file) also at commas; it carries a directive
// out only as the first thing of its expression, its argument in parentheses, and ignores what
// follows the closing parenthesis up to the end of the expression.
class DirectiveSyntax {
 public:
  explicit DirectiveSyntax(bool commas) : commas_(commas) {}

  bool EndsExpression(char c) const { return c == '\r' || c == '\n' || (commas_ && c == ','); }

  // The characters that end an expression, for a search.
  std::string_view Separators() const { return commas_ ? ",\r\n" : "\r\n"; }

  // Which directive the "$" at text[dollar] begins: its word in any letter case, then blanks,
  // "(", an argument with balanced parentheses and the closing ")", all within the expression.
  // argument and close are the positions after the "(" and of the ")". kNone when none begins
  // there.
  SimulatorDirective DirectiveAt(std::string_view text, size_t dollar, size_t& argument,
                                 size_t& close) const;

  // Whether only blanks stand between text[at] and the end of the expression before it, or
  // the position from, where the text's first expression begins.
  bool BeginsExpression(std::string_view text, size_t at, size_t from) const;

  // The end of the expression that text[at] is in: the position of its separator, or the end.
  size_t ExpressionEnd(std::string_view text, size_t at) const;

 private:
  bool commas_;
};

}  // namespace korvex
