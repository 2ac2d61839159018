#include "directives/directive_lexer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/buffered_file.h"
#include "directives/directive_test_fixture.h"
#include "directives/keyword_table.h"
#include "directives/parameter_evaluator.h"
#include "directives/user_tables.h"

namespace korvex {
namespace {

using DirectiveLexerTest = DirectiveTest;

// The file reader starts where the caller left it after reading the "#".
TEST_F(DirectiveLexerTest, KeywordInAFile) {
  struct Case {
    const char* text;
    int which;
    bool consume;
    int id;
    int position;
  };
  const Case cases[] = {
      {"if<1>", -1, false, kKvfIf, 3},
      {"If<1>", -1, false, kKvfIf, 3},
      {"IF{1}", -1, false, kKvfIf, 3},
      {"notes<>x", -1, false, kKvfNotes, 7},
      {"NOTES<}x", -1, false, kKvfNotes, 7},
      {"notes x", -1, false, kKvfNone, 0},
      {"notes x", -1, true, kKvfNone, 6},  // up to the character that dropped the last entry
      {"notes", -1, true, kKvfNone, 5},    // the end of the text ends the search
      {"definemacro<m>", -1, false, kKvfDefineMacro, 12},
      {"macro<m>", -1, false, kKvfMacro, 6},
      {"elseif<1>", -1, false, kKvfElseIf, 7},
      {"else<>", -1, false, kKvfElse, 6},
      {"rnd25<0,100>", -1, false, kKvfRnd25, 6},
      {"rnd<1,2>", -1, false, kKvfRnd, 4},
      {"continue<>", -1, false, kKvfContinue, 9},
      {"5", -1, false, kKvfNone, 0},
      {"endnotes<>", kKvfEndNotes, false, kKvfEndNotes, 10},
      {"if<1>", kKvfEndNotes, false, kKvfNone, 0},
      {"endmacro{}", kKvfEndMacro, true, kKvfEndMacro, 10},
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    EXPECT_EQ(GetNextKvfCommand(&file, c.which, c.consume), c.id) << c.text;
    EXPECT_EQ(file.getpos(), c.position) << c.text;
  }
}

TEST_F(DirectiveLexerTest, KeywordInATextMarksWhatItExamines) {
  struct Case {
    const char* text;
    int id;
    std::string after;
  };
  const Case cases[] = {
      // Leading marks and "#" are passed over without marking.
      {"\x01\x01#if<1>", kKvfIf,
       "\x01\x01#\x01\x01\x01"
       "1>"},
      {"RND{1,2}", kKvfRnd,
       "\x01\x01\x01\x01"
       "1,2}"},
      // Without a keyword the whole rest of the text is used up.
      {"#5 and more", kKvfNone, "#\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"},
  };
  for (const Case& c : cases) {
    KvfText text(c.text);
    EXPECT_EQ(GetNextKvfCommand(text), c.id) << c.text;
    EXPECT_EQ(text.bytes, c.after) << c.text;
  }
}

TEST_F(DirectiveLexerTest, ParameterInAFile) {
  uservalue[0] = {"a", 2};
  struct Case {
    const char* text;
    int len;
    const char* value;
    int terminator;
    int position;
  };
  const Case cases[] = {
      {"a,b", 260, "a", ',', 2},
      {"abc", 260, "abc", kEndOfText, 3},
      // A nested directive keeps its brackets and commas, and is evaluated.
      {"#add<#value<a>,1>,x", 260, "3", ',', 18},
      // Brackets nest in either spelling; the closing one at the outer level ends it.
      {"x{y>z}w", 260, "x{y>z", '}', 6},
      // A line feed ends a parameter at any depth; the carriage return before it belongs to it.
      {"ab\r\ncd", 260, "ab\r", '\n', 4},
      {"a<b\nc>", 260, "a<b", '\n', 4},
      // At the length limit the next character is lost and returned.
      {"abcdef>", 4, "abc", 'd', 4},
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    std::string out;
    EXPECT_EQ(GetNextKvfParameter(&file, out, c.len), c.terminator) << c.text;
    EXPECT_EQ(out, c.value) << c.text;
    EXPECT_EQ(file.getpos(), c.position) << c.text;
  }
}

TEST_F(DirectiveLexerTest, ParameterInATextMarksWhatItTakes) {
  struct Case {
    const char* text;
    int len;
    const char* value;
    std::string after;
  };
  const Case cases[] = {
      {"\x01\x01"
       "ab,cd",
       260, "ab",
       "\x01\x01\x01\x01\x01"
       "cd"},
      {"\x01\x01\x01", 260, "", "\x01\x01\x01"},
      // At the length limit the next character stays in the text.
      {"abcdef", 4, "abc",
       "\x01\x01\x01"
       "def"},
  };
  for (const Case& c : cases) {
    KvfText text(c.text);
    std::string out;
    EXPECT_EQ(GetNextKvfParameter(text, out, c.len), 0) << c.text;
    EXPECT_EQ(out, c.value) << c.text;
    EXPECT_EQ(text.bytes, c.after) << c.text;
  }
}

TEST_F(DirectiveLexerTest, ParameterInATextPassesALookUpFailureOn) {
  KvfText text("#value<nothing>");
  std::string out;
  EXPECT_EQ(GetNextKvfParameter(text, out, kParameterLength), 1);
  EXPECT_EQ(ui.entries.size(), 1u);
}

TEST_F(DirectiveLexerTest, WholeParameterListIsKeptRaw) {
  struct Case {
    const char* text;
    int len;
    const char* raw;
    int position;
  };
  const Case cases[] = {
      {"a,#rnd<1,2>\nb>rest", 1040, "a,#rnd<1,2>\nb", 14},
      {"x{y}z}rest", 1040, "x{y}z", 6},
      {"a<b", 1040, "a<b", 3},   // unclosed: to the end of the text
      {"abcdef>", 4, "abc", 4},  // the character found at the limit is read and lost
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    std::string raw = "old";
    GetAllKvfParameters(&file, raw, c.len);
    EXPECT_EQ(raw, c.raw) << c.text;
    EXPECT_EQ(file.getpos(), c.position) << c.text;
  }
}

}  // namespace
}  // namespace korvex
