/*
 * Checks DirectiveSyntax against tables of short texts. The first test covers the word, the
 * parentheses and the positions DirectiveAt hands back; the second covers what BeginsExpression
 * accepts before a "$". Each row chooses whether commas separate expressions, and the trace names
 * the text of a failing row.
 */
#include "directives/simulator_directive.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

TEST(SimulatorDirectiveTest, AWordAnArgumentAndItsClosingParenthesis) {
  struct Case {
    const char* text;  // from the "$" on
    bool commas;
    SimulatorDirective directive;
    const char* argument;
  };
  using D = SimulatorDirective;
  // "$If(1, 2)" stands here twice: with commas as separators the expression ends before the ")",
  // without them the comma is part of the argument.
  const Case cases[] = {
      {"$Include(a.csv)", true, D::kInclude, "a.csv"},
      {"$include (a.csv:5; 2)x", true, D::kInclude, "a.csv:5; 2"},
      {"$IF($Rnd(0;1)), .FreeObj 0;4", true, D::kIf, "$Rnd(0;1)"},
      {"$Else()", true, D::kElse, ""},
      {"$endif\t(x)", true, D::kEndIf, "x"},
      {"$Else, 200", true, D::kNone, ""},
      {"$Iffy(1)", true, D::kNone, ""},
      {"$Rnd(0;1)", true, D::kNone, ""},
      {"$If(1, 2)", true, D::kNone, ""},
      {"$If(1, 2)", false, D::kIf, "1, 2"},
      {"$If((1)\r\n)", true, D::kNone, ""},
      {"$If(", true, D::kNone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    size_t argument = 0;
    size_t close = 0;
    EXPECT_EQ(DirectiveSyntax(c.commas).DirectiveAt(text, 0, argument, close), c.directive);
    // The positions are checked only for a recognised directive, since a refused one such as
    // "$If(" may have set argument alone.
    if (c.directive != D::kNone) {
      EXPECT_EQ(text.substr(argument, close - argument), c.argument);
      EXPECT_EQ(text[close], ')');
    }
  }
}

TEST(SimulatorDirectiveTest, OnlyBlanksMayStandBeforeADirectiveInItsExpression) {
  struct Case {
    const char* before;  // the text before the "$"
    bool commas;
    bool begins;
  };
  // "100, " also appears with both settings. A ";" is no separator, so "; note " leaves text
  // before the directive.
  const Case cases[] = {
      {"", true, true},         {"  \t", true, true},         {"100, ", true, true},
      {"a\r\n ", false, true},  {"100, ", false, false},      {"x ", true, false},
      {"; note ", true, false}, {"\xEF\xBB\xBF", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const std::string text = std::string(c.before) + "$If(1)";
    // A UTF-8 byte order mark takes three bytes, so the first expression begins at 3. Searching
    // with rfind from position 0 matches only at the very start.
    const size_t from = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    EXPECT_EQ(DirectiveSyntax(c.commas).BeginsExpression(text, text.find('$'), from), c.begins);
  }
}

}  // namespace
}  // namespace korvex
