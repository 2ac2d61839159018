#include "route/command_matcher.h"

#include <gtest/gtest.h>

#include <string_view>

#include "directives/pre_pass.h"
#include "route/command_ids.h"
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

// Matches at the first character of input as the route reader does: CSV dot commands at a ".",
// CSV ids up to ids::kLastLineStart elsewhere, RW every id. A leading NUL in input stands for the
// NUL the reader sees before the first character of a route: the match then begins the text.
Matched MatchAtStart(Syntax syntax, std::string_view input) {
  const bool beforeText = !input.empty() && input[0] == '\0';
  Matched m{kNoMatch, "left over",
            BufferedFile::FromText(std::string(beforeText ? input.substr(1) : input))};
  m.file.setpos(beforeText ? -1 : 0, 0);
  const int c = m.file.getchar();
  if (syntax == Syntax::kRw) {
    m.id = GetNextCommand(&m.file, false, m.params, 0, kCommandCount - 1);
  } else {
    m.id = c == '.'
               ? GetNextCommand(&m.file, true, m.params, ids::kFirstDotCommand, kCommandCount - 1)
               : GetNextCommand(&m.file, true, m.params, 0, ids::kLastLineStart);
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
    // A numeric rail index is the rail sound (Train.Rail); anything else a rail structure.
    {Syntax::kCsv, ".Rail(1) 2,", ids::kTrainRail, "1;2"},
    {Syntax::kCsv, ".Rail(1) track.x,", ids::kStructureRail, "1;track.x"},
    {Syntax::kCsv, ".RailStart 1;2.5;0;3,", ids::kTrackRailStart, "1;2.5;0;3"},
    {Syntax::kCsv, "\0With Track\r\n"sv, ids::kTrackSection, ""},
    {Syntax::kCsv, "\0WITH TRACK\r\n"sv, ids::kTrackSection, ""},
    {Syntax::kCsv, "\0With Route\r\n"sv, ids::kRouteSection, ""},
    {Syntax::kCsv, "\0Track.Curve 500,"sv, ids::kTrackPrefix, ""},
    {Syntax::kCsv, ".Curve 500,", ids::kTrackCurve, "500"},
    {Syntax::kCsv, ".Freeobj 1;2;Tree.X,", ids::kTrackFreeObj, "1;2;Tree.X"},
    {Syntax::kCsv, "\0Signal(0).Load a.bmp,"sv, ids::kSignalLoad, "0;a.bmp"},
    // ".sta" needs a blank after the word: ".station" falls through to Track.Station.
    {Syntax::kCsv, ".Sta Main;10.30;10.31,", ids::kTrackSta, "Main;10.30;10.31"},
    {Syntax::kCsv, ".Station Main;10.30,", ids::kTrackStation, "Main;10.30"},
    {Syntax::kCsv, ".Stop 1;2,", ids::kTrackStop, " 1;2"},
    {Syntax::kCsv, ".stop1;2,", ids::kTrackStop, "1;2"},
    // No blank is allowed between "flange" and its index, while "run" takes one.
    {Syntax::kCsv, ".Flange (1) 2,", kNoMatch, ""},
    {Syntax::kCsv, ".Run (1) 2,", ids::kTrainRun, "1;2"},
    {Syntax::kCsv, ".Gauge 1067,", ids::kRouteGauge, "1067"},
    {Syntax::kCsv, ".Gauge abc,", kNoMatch, ""},
    {Syntax::kCsv, ".Pole(1) pole.x,", ids::kStructurePole, "1;pole.x"},
    // A comment that ends its line swallows the next statement as its text.
    {Syntax::kCsv, ".Comment\r\n.Rail 1;2,", ids::kRouteComment, ".Rail 1;2"},
    {Syntax::kCsv, "\0" "1000\r\n"sv, ids::kPosition, "1000"},
    {Syntax::kRw, "\0" "1000@"sv, ids::kPosition, "1000"},
    {Syntax::kRw, "Station(Central (north);10.3000;10.3030;0;ATS;x.wav)", ids::kTrackStation,
     "Central (north);10.3000;10.3030;0;ATS;x.wav"},
    {Syntax::kRw, "\0Rail(1) = 2\r\n"sv, ids::kTrainRail, "1;2"},
    {Syntax::kRw, "\0Rail(1) = rail.x\r\n"sv, ids::kStructureRail, "1;rail.x"},
    {Syntax::kRw, "\0Pole(1;2) = pole.x\r\n"sv, ids::kStructurePole, "1;2;pole.x"},
    {Syntax::kRw, "\0Gauge = 1067\r\n"sv, ids::kRouteGauge, "1067"},
    {Syntax::kRw, "\0file = a.csv; b.csv\r\n"sv, ids::kTrainFolder, "a.csv; b.csv"},
    // The run stops at the "%", which is then no line end.
    {Syntax::kRw, "\0file = 50%\r\n"sv, kNoMatch, ""},
    {Syntax::kRw, "[ RAILWAY ]", ids::kTrackSection, ""},
    {Syntax::kRw, "Railstart(1;2;0;3)", ids::kTrackRailStart, "1;2;0;3"},
    {Syntax::kRw, "Curve(500;0@", ids::kTrackCurve, "500;0"},
    {Syntax::kRw, "height(1.5)", ids::kTrackHeight, "1.5"},
    {Syntax::kRw, "$rnd(3;1)", kRandomConstructId, "3;1"},
    {Syntax::kRw, "$sub(0)=a;b,", kSubstituteDefinitionId, "0;a;b"},
    {Syntax::kRw, "$Sub(0)", kSubstituteUseId, "0"},
    // The word after the first character, with or without white space before it, in any case;
    // a word cut short by the end of the text matches nothing.
    {Syntax::kCsv, ". \tRail(1) 2,", ids::kTrainRail, "1;2"},
    {Syntax::kCsv, ". \r\nCurve 500,", ids::kTrackCurve, "500"},
    {Syntax::kCsv, ".fReEoBj 1;2;x,", ids::kTrackFreeObj, "1;2;x"},
    {Syntax::kRw, "[route]", ids::kRouteSection, ""},
    {Syntax::kRw, "[  Route  ]", ids::kRouteSection, ""},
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
  ASSERT_EQ(rail.id, ids::kTrainRail);
  EXPECT_EQ(rail.file.getchar(), ',');

  Matched last = MatchAtStart(Syntax::kCsv, "\0With Track"sv);
  ASSERT_EQ(last.id, ids::kTrackSection);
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
  ASSERT_EQ(m.id, ids::kRouteComment);
  EXPECT_EQ(m.params, std::string(kMaxMatchParameters, 'x'));
  EXPECT_EQ(m.file.getchar(), ',');
}

TEST(CommandMatcherTest, AStatementMatchesAsTheSameTextInAFile) {
  // Track positions above all, which a statement matches without trying the patterns.
  const std::string texts[] = {"25",  "-1.5", "1.2.3", "-",   ".",
                               "007", "12a",  "1 2",   "+25", std::string(40000, '9')};
  for (const bool csv : {true, false}) {
    const int last = csv ? ids::kLastLineStart : ids::kPosition;
    for (const std::string& text : texts) {
      SCOPED_TRACE(text.substr(0, 10) + (csv ? " csv" : " rw"));
      BufferedFile file = BufferedFile::FromText(text);
      file.setpos(-1, 0);
      file.getchar();
      std::string inFile;
      const int fileId = GetNextCommand(&file, csv, inFile, 0, last);
      std::string inStatement;
      int end = -1;
      EXPECT_EQ(MatchStatement(text, -1, csv, inStatement, 0, last, end), fileId);
      if (fileId == kNoMatch) continue;
      EXPECT_EQ(inStatement, inFile);
      EXPECT_EQ(end, file.getpos());
    }
  }
}

}  // namespace
}  // namespace korvex
