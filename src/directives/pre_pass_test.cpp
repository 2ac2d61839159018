#include "directives/pre_pass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "directives/directive_test_fixture.h"
#include "directives/expansion_limits.h"
#include "directives/user_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"

namespace korvex {
namespace {

// Stands in for the route reader's matcher of $rnd(a;b), $sub(n)=..., and $sub(n), reporting a
// match the same way: the parameters with ";" between them, and the position left on the
// construct's last character.
class FakeConstruct {
 public:
  explicit FakeConstruct(const std::string& rest) : rest_(rest) {}

  int Match(std::string& params) {
    if (Word("rnd(")) {
      std::string a, b;
      if (Number(a) && Char(';') && Number(b) && Char(')')) {
        params = a + ";" + b;
        return kRandomConstructId;
      }
    } else if (Word("sub(")) {
      std::string n;
      if (!Number(n) || !Char(')')) return -3;
      params = n;
      if (!Char('=')) return kSubstituteUseId;
      size_t end = rest_.find_first_of(",\r\n", at_);
      if (end == std::string::npos || rest_[end] != ',') return -3;
      params += ";" + rest_.substr(at_, end - at_);
      at_ = end + 1;
      return kSubstituteDefinitionId;
    }
    return -3;
  }
  // Characters of the construct after its "$".
  size_t length() const { return at_; }

 private:
  bool Word(const char* word) {
    for (size_t i = 0; word[i]; ++i) {
      if (i >= rest_.size() || AsciiLower(rest_[i]) != word[i]) return false;
    }
    at_ = std::strlen(word);
    return true;
  }
  bool Char(char c) {
    if (at_ >= rest_.size() || rest_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool Number(std::string& into) {
    size_t start = at_;
    if (at_ < rest_.size() && rest_[at_] == '-') ++at_;
    while (at_ < rest_.size() && rest_[at_] >= '0' && rest_[at_] <= '9') ++at_;
    into = rest_.substr(start, at_ - start);
    return !into.empty();
  }

  const std::string& rest_;
  size_t at_ = 0;
};

int FakeMatcher(BufferedFile* file, bool csv, std::string& params, int first, int last) {
  EXPECT_FALSE(csv);
  EXPECT_EQ(first, kRandomConstructId);
  EXPECT_EQ(last, kSubstituteUseId);
  const std::string rest = file->text().substr(static_cast<size_t>(file->getpos()));
  FakeConstruct construct(rest);
  int id = construct.Match(params);
  if (id >= 0) file->setpos(static_cast<int>(construct.length()) - 1, 1);
  return id;
}

class PrePassTest : public DirectiveTest {
 protected:
  void SetUp() override {
    global.currentfolder = work.path();
    global.routefile = "route.csv";
  }

  // Runs the pre-pass on text; passes_ counts the passes it made.
  std::string Expand(const std::string& text, bool success = true) {
    RemoveFile(kLogFile);
    auto file = Text(text);
    EXPECT_EQ(PreProcessRoute(file, nullptr, FakeMatcher), success) << text;
    std::string trace = work.Read(kLogFile);
    passes_ = 0;
    for (size_t at = trace.find("PreProcessRoute started"); at != std::string::npos;
         at = trace.find("PreProcessRoute started", at + 1)) {
      ++passes_;
    }
    return file->text();
  }

  int passes_ = 0;
};

TEST_F(PrePassTest, InputToOutput) {
  work.Write("a.csv", "A#include<b.csv>");
  work.Write("b.csv", "B");
  work.Write("sub/b.csv", "SubB");
  work.Write("define.csv", "#definemacro<m>z#endmacro<>");
  work.Write("use.csv", "$sub(0)");
  struct Case {
    std::string in;
    std::string out;
    int passes;
  };
  const std::string body(kMaxMacroBodyLength, 'b');
  const Case cases[] = {
      {"With Track\r\n0,.RailStart 1;2;0;1,\r\n", "With Track\r\n0,.RailStart 1;2;0;1,\r\n", 1},
      {"#include<a.csv>", "AB", 3},
      {"#INCLUDE{a.csv}", "AB", 3},
      // A route's "\" separates folders, and letter case need not match the disk.
      {"#include<Sub\\B.CSV>x", "SubBx", 2},
      {"x#notes<>text#include<missing.csv>#endnotes<>y", "xy", 1},
      {"x#NOTES{}t#ENDNOTES{}y", "xy", 1},
      {"x#notes<>never ends", "x", 1},
      {"#notes x", "#notes x", 1},
      {"#definemacro<m>abc#endmacro<>x#macro<m>", "xabc", 2},
      {"#definemacro<m>long#endmacro<>#definemacro<m>s#endmacro<>#macro<m>", "s", 2},
      // Not yet defined, but a file inserted earlier in the pass may define it.
      {"#include<define.csv>#macro<m>", "z", 3},
      // A body is cut at its limit; the character found there is lost.
      {"#definemacro<m>" + body + "bb#endmacro<>#macro<m>", "b#endmacro<>" + body, 2},
      {"#If{x}a#ELSE{}b#endif<>", "#if<x}a#else<>b#endif<>", 1},
      {"#SetValue{a,#Rnd{1,2}}", "#setvalue<a,#rnd<1,2}}", 1},
      {"#5", "#5", 1},
      {"\xFF#definemacro<m>\xFF#endmacro<>#macro<m>\xFF", "\xFF\xFF\xFF", 2},
      {"$rnd(3;1)", "3", 1},  // the first draw after seed 1 is 41
      {"$sub(0)=a;b,x$sub(0)y$sub(0)", "xa;bya;b", 1},
      {"$sub(0)=,x$sub(0)y", "xy", 1},
      {"$sub(40)=x,", ",", 1},
      {"$sub(40)", ")", 1},
      {"cost$.x", "cost$.x", 1},
      // Substitution lists live for one pass only.
      {"$sub(0)=a,#include<use.csv>", "", 2},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    SeedRandom(1);
    EXPECT_EQ(Expand(c.in), c.out) << c.in;
    EXPECT_EQ(passes_, c.passes) << c.in;
  }
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(PrePassTest, ErrorsStopThePass) {
  std::string fullmacros;
  for (size_t i = 0; i < kUserTableSize; ++i) {
    fullmacros += "#definemacro<m" + std::to_string(i) + ">#endmacro<>";
  }
  const std::string name31(31, 'n');
  struct Case {
    std::string in;
    std::string out;
    std::string message;
  };
  const Case cases[] = {
      {"a#include<missing.csv>b", "a",
       "Error: #include command, file not found.\n\n" + JoinPath(work.path(), "missing.csv")},
      {"a#macro<m>#definemacro<m>x#endmacro<>", "a",
       "Error: #macro command, macro with such name doesn't exist.\n\nm"},
      {"a#definemacro<" + name31 + ">x#endmacro<>", "a",
       "Error: #definemacro command, too long macro name.\n\n" + name31},
      {"a" + fullmacros + "#definemacro<new>x#endmacro<>", "a",
       "Error: #definemacro command, no macro with specified name and all macros already "
       "used.\n\nnew"},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    ui.entries.clear();
    EXPECT_EQ(Expand(c.in, false), c.out) << c.in;
    EXPECT_EQ(passes_, 1) << c.in;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.in;
  }
}

TEST_F(PrePassTest, MacrosStayDefinedUntilTheTablesAreCleared) {
  usermacro[0] = {"old", "kept"};
  EXPECT_EQ(Expand("#macro<old>"), "kept");
}

TEST_F(PrePassTest, FileThatIncludesItselfStopsAfterThePassLimit) {
  std::string path = work.Write("self.csv", "x#include<self.csv>");
  const int passes = expansionLimits.preProcessPasses;
  std::string out = Expand("#include<self.csv>", false);
  EXPECT_EQ(passes_, passes);
  EXPECT_EQ(out, std::string(static_cast<size_t>(passes), 'x') + "#include<self.csv>");
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find(std::to_string(passes) + " passes"), std::string::npos);
  EXPECT_NE(ui.entries[0].text.find(path), std::string::npos);
}

TEST_F(PrePassTest, InsertionsStopAtTheTextLimit) {
  const int size = 4 * 1048576;
  const int limit = expansionLimits.expandedTextSize;
  work.Write("big.csv", std::string(size, 'b'));
  std::string route;
  for (int i = 0; i <= limit / size; ++i) route += "#include<big.csv>";
  std::string out = Expand(route, false);
  EXPECT_EQ(out.size(), static_cast<size_t>(limit / size * size));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("#include command, the route would grow beyond"),
            std::string::npos);
}

TEST_F(PrePassTest, SimulatorsOwnIncludeAndConditionsAreReportedOncePerRun) {
  work.Write("more.csv", "$If(1)");
  const std::string route =
      "$Include(a.csv)\r\n$include (b.csv)\r\n$If(1)x$Else()y$EndIf()\r\n$iffy $else "
      "#include<more.csv>";
  std::string out = Expand(route);
  EXPECT_EQ(out,
            "$Include(a.csv)\r\n$include (b.csv)\r\n$If(1)x$Else()y$EndIf()\r\n$iffy $else $If(1)");
  ASSERT_EQ(ui.entries.size(), 2u);
  const std::string where = "\n\n" + JoinPath(work.path(), "route.csv");
  EXPECT_EQ(ui.entries[0].caption, "Warning");
  EXPECT_EQ(ui.entries[0].text,
            "The route uses the simulator's own $Include, which Korvex does not carry out: the "
            "route may not play as intended." +
                where);
  EXPECT_EQ(ui.entries[1].text,
            "The route uses the simulator's own $If, $Else and $EndIf, which Korvex does not "
            "carry out: the route may not play as intended." +
                where);
}

}  // namespace
}  // namespace korvex
