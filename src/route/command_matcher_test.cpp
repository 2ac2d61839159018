#include "route/command_matcher.h"

#include <gtest/gtest.h>

#include <string_view>

#include "route/command_table.h"

namespace korvex {
namespace {

using namespace std::string_view_literals;

enum class Syntax { kCsv, kRw };

struct Matched {
  int id;
  std::string params;
  BufferedFile file;  // positioned as the matcher left it
};

// Matches at the first character of input as the route reader does: CSV ids 14..102 at a ".",
// CSV ids 0..13 elsewhere, RW ids 0..102. A leading NUL in input stands for the NUL the reader
// sees before the first character of a route: the match then begins the text.
Matched MatchAtStart(Syntax syntax, std::string_view input) {
  const bool beforeText = !input.empty() && input[0] == '\0';
  Matched m{kNoMatch, "left over",
            BufferedFile::FromText(std::string(beforeText ? input.substr(1) : input))};
  m.file.setpos(beforeText ? -1 : 0, 0);
  const int c = m.file.getchar();
  if (syntax == Syntax::kRw) {
    m.id = GetNextCommand(&m.file, false, m.params, 0, kCommandCount - 1);
  } else {
    m.id = c == '.' ? GetNextCommand(&m.file, true, m.params, 14, kCommandCount - 1)
                    : GetNextCommand(&m.file, true, m.params, 0, 13);
  }
  return m;
}

struct MatchCase {
  Syntax syntax;
  std::string_view input;
  int id;
  const char* params;
};

// clang-format off
const MatchCase kMatchCases[] = {
    // A numeric rail index is the rail sound (25); anything else a rail structure (30).
    {Syntax::kCsv, ".Rail(1) 2,", 25, "1;2"},
    {Syntax::kCsv, ".Rail(1) track.x,", 30, "1;track.x"},
    {Syntax::kCsv, ".RailStart 1;2.5;0;3,", 59, "1;2.5;0;3"},
    {Syntax::kCsv, "\0With Track\r\n"sv, 6, ""},
    {Syntax::kCsv, "\0WITH TRACK\r\n"sv, 6, ""},
    {Syntax::kCsv, "\0With Route\r\n"sv, 1, ""},
    {Syntax::kCsv, "\0Track.Curve 500,"sv, 12, ""},
    {Syntax::kCsv, ".Curve 500,", 64, "500"},
    {Syntax::kCsv, ".Freeobj 1;2;Tree.X,", 88, "1;2;Tree.X"},
    {Syntax::kCsv, "\0Signal(0).Load a.bmp,"sv, 13, "0;a.bmp"},
    // ".sta" needs a blank after the word: ".station" falls through to 76.
    {Syntax::kCsv, ".Sta Main;10.30;10.31,", 75, "Main;10.30;10.31"},
    {Syntax::kCsv, ".Station Main;10.30,", 76, "Main;10.30"},
    {Syntax::kCsv, ".Stop 1;2,", 74, " 1;2"},
    {Syntax::kCsv, ".stop1;2,", 74, "1;2"},
    // No blank is allowed between "flange" and its index, while "run" takes one.
    {Syntax::kCsv, ".Flange (1) 2,", kNoMatch, ""},
    {Syntax::kCsv, ".Run (1) 2,", 26, "1;2"},
    {Syntax::kCsv, ".Gauge 1067,", 17, "1067"},
    {Syntax::kCsv, ".Gauge abc,", kNoMatch, ""},
    {Syntax::kCsv, ".Pole(1) pole.x,", 31, "1;pole.x"},
    // A comment that ends its line swallows the next statement as its text.
    {Syntax::kCsv, ".Comment\r\n.Rail 1;2,", 14, ".Rail 1;2"},
    {Syntax::kCsv, "\0" "1000\r\n"sv, 0, "1000"},
    {Syntax::kRw, "\0" "1000@"sv, 0, "1000"},
    {Syntax::kRw, "Station(Central (north);10.3000;10.3030;0;ATS;x.wav)", 76,
     "Central (north);10.3000;10.3030;0;ATS;x.wav"},
    {Syntax::kRw, "\0Rail(1) = 2\r\n"sv, 25, "1;2"},
    {Syntax::kRw, "\0Rail(1) = rail.x\r\n"sv, 30, "1;rail.x"},
    {Syntax::kRw, "\0Pole(1;2) = pole.x\r\n"sv, 31, "1;2;pole.x"},
    {Syntax::kRw, "\0Gauge = 1067\r\n"sv, 17, "1067"},
    {Syntax::kRw, "\0file = a.csv; b.csv\r\n"sv, 24, "a.csv; b.csv"},
    // The run stops at the "%", which is then no line end.
    {Syntax::kRw, "\0file = 50%\r\n"sv, kNoMatch, ""},
    {Syntax::kRw, "[ RAILWAY ]", 6, ""},
    {Syntax::kRw, "Railstart(1;2;0;3)", 59, "1;2;0;3"},
    {Syntax::kRw, "Curve(500;0@", 64, "500;0"},
    {Syntax::kRw, "height(1.5)", 85, "1.5"},
    {Syntax::kRw, "$rnd(3;1)", 100, "3;1"},
    {Syntax::kRw, "$sub(0)=a;b,", 101, "0;a;b"},
    {Syntax::kRw, "$Sub(0)", 102, "0"},
    // The word after the first character, with or without white space before it, in any case;
    // a word cut short by the end of the text matches nothing.
    {Syntax::kCsv, ". \tRail(1) 2,", 25, "1;2"},
    {Syntax::kCsv, ". \r\nCurve 500,", 64, "500"},
    {Syntax::kCsv, ".fReEoBj 1;2;x,", 88, "1;2;x"},
    {Syntax::kRw, "[route]", 1, ""},
    {Syntax::kRw, "[  Route  ]", 1, ""},
    {Syntax::kCsv, ".Rai", kNoMatch, ""},
    {Syntax::kCsv, ".Railstart", kNoMatch, ""},
    {Syntax::kCsv, "\0With Trac"sv, kNoMatch, ""},
    {Syntax::kRw, "Railstar", kNoMatch, ""},
};
// clang-format on

TEST(CommandMatcherTest, MatchesAndCaptures) {
  for (const MatchCase& c : kMatchCases) {
    SCOPED_TRACE(std::string(c.input));
    Matched m = MatchAtStart(c.syntax, c.input);
    EXPECT_EQ(m.id, c.id);
    if (c.id != kNoMatch) {
      EXPECT_EQ(m.params, c.params);
    }
  }
}

TEST(CommandMatcherTest, LeavesTheTerminatorToBeReadAgain) {
  Matched rail = MatchAtStart(Syntax::kCsv, ".Rail(1) 2,3");
  ASSERT_EQ(rail.id, 25);
  EXPECT_EQ(rail.file.getchar(), ',');

  Matched last = MatchAtStart(Syntax::kCsv, "\0With Track"sv);
  ASSERT_EQ(last.id, 6);
  EXPECT_EQ(last.file.getchar(), kEndOfText);
}

TEST(CommandMatcherTest, RestoresThePositionWhenNothingMatches) {
  Matched m = MatchAtStart(Syntax::kCsv, ".Gauge abc,");
  ASSERT_EQ(m.id, kNoMatch);
  EXPECT_EQ(m.file.getpos(), 1);
  EXPECT_EQ(m.file.getchar(), 'G');
}

TEST(CommandMatcherTest, KeepsAtMost32767ParameterCharacters) {
  Matched m = MatchAtStart(Syntax::kCsv, ".Comment " + std::string(40000, 'x') + ",");
  ASSERT_EQ(m.id, 14);
  EXPECT_EQ(m.params, std::string(kMaxMatchParameters, 'x'));
  EXPECT_EQ(m.file.getchar(), ',');
}

}  // namespace
}  // namespace korvex
