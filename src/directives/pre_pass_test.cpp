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
#include "platform/progress_sink.h"
#include "platform/random.h"

namespace korvex {
namespace {

// Stands in for the route reader's matcher of $chr(n), $rnd(a;b), $sub(n)=..., and $sub(n),
// reporting a match the same way: the parameters with ";" between them, and the position left on
// the construct's last character.
class FakeConstruct {
 public:
  explicit FakeConstruct(const std::string& rest) : rest_(rest) {}

  int Match(std::string& params, int first) {
    if (first <= kCharacterConstructId && Word("chr(")) {
      if (Number(params) && Char(')')) return kCharacterConstructId;
    } else if (Word("rnd(")) {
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
  EXPECT_TRUE(first == kCharacterConstructId || first == kRandomConstructId);
  EXPECT_EQ(last, kSubstituteUseId);
  const std::string rest = file->text().substr(static_cast<size_t>(file->getpos()));
  FakeConstruct construct(rest);
  int id = construct.Match(params, first);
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

TEST_F(PrePassTest, APlainTextStaysAsItIsWithTheProgressAndTraceOfAPass) {
  struct Positions : ProgressSink {
    void SetPosition(int position) override { seen.push_back(position); }
    std::vector<int> seen;
  };
  std::vector<int> everyPercent;
  for (int percent = 0; percent <= 100; ++percent) everyPercent.push_back(percent);
  for (const std::string& text : {std::string(1234, 'x'), std::string("a,b"), std::string()}) {
    RemoveFile(kLogFile);
    auto file = Text(text);
    Positions positions;
    ASSERT_TRUE(PreProcessRoute(file, &positions, FakeMatcher));
    EXPECT_EQ(file->text(), text);
    if (text.size() >= 100) {
      EXPECT_EQ(positions.seen, everyPercent);
    }
    EXPECT_EQ(positions.seen.empty(), text.empty());
    EXPECT_EQ(work.Read(kLogFile),
              "PreProcessRoute started\nentering loop\nending loop\n"
              "exiting PreProcessRoute\n");
  }
}

TEST_F(PrePassTest, ErrorsStopThePass) {
  CreateFolders(JoinPath(work.path(), "folder"));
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
      // Something of that name is there but cannot be read as a file.
      {"a#include<folder>b", "a",
       "Error: #include command, the file cannot be read.\n\n" + JoinPath(work.path(), "folder")},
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
  EXPECT_EQ(Messages(), std::vector<std::string>{Format(
                            "Error: #include command, still inserting after %d passes: the file "
                            "includes itself, or files include each other.\n\n%s",
                            passes, path.c_str())});
}

// A chain of files deeper than the pass limit includes none of them twice: the message says that
// the text goes too deep, and names the file inserted last.
TEST_F(PrePassTest, AChainDeeperThanThePassLimitIsNamedForWhatItIs) {
  const int passes = expansionLimits.preProcessPasses;
  for (int i = 0; i <= passes; ++i) {
    work.Write(Format("f%d.csv", i), Format("#include<f%d.csv>", i + 1));
  }
  Expand("#include<f0.csv>", false);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{Format(
                "Error: #include command, still inserting after %d passes: included files and "
                "macros insert one another more than %d deep.\n\n%s",
                passes, passes, JoinPath(work.path(), Format("f%d.csv", passes - 1)).c_str())});
}

// A macro that uses macros is expanded to the end, a pass for each level, as included files are.
TEST_F(PrePassTest, MacrosThatUseMacrosAreExpandedThrough) {
  EXPECT_EQ(Expand("#definemacro<a>[#MACRO<b>]#endmacro<>#definemacro<b>(#macro{c})#endmacro<>"
                   "#definemacro<c>c#endmacro<>#macro<a>"),
            "[(c)]");
  EXPECT_EQ(passes_, 3);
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

// The simulator's $Include inserts a file in the place of an expression that is the directive
// alone, as the simulator does: the path relative to the route's folder also in an included
// file, the track positions shifted by the offsets of every file around them.
TEST_F(PrePassTest, TheSimulatorsIncludeInsertsAFile) {
  work.Write("b.csv", "B, 7");
  work.Write("sub/b.csv", "120, .Limit 70\r\n$Include(c.csv:10)");
  work.Write("c.csv", "5, .Limit 80\r\n");
  work.Write("sub/c.csv", "never, read");
  work.Write("forms.csv",
             "1e2, a\r\n-50, b\r\n 7 , c\r\n600 m, d\r\n.Limit 300\r\n; 300\r\n$Rnd(4;4)00, e");
  work.Write("units.csv", "Options.UnitOfLength 1;20\r\n5:10, a\r\n30, b");
  work.Write("marked.csv", "\xEF\xBB\xBFM");
  work.Write("w1.csv", "W1");
  work.Write("w2.csv", "W2");
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"$Include(b.csv)", "B, 7"},
      {"100, $Include(b.csv), 150", "100, B, 7, 150"},
      {"100,\t$include (B.CSV)  \r\n150", "100,\tB, 7\r\n150"},
      // What follows the closing parenthesis in the expression is not read.
      {"$Include(b.csv) ignored, 150", "B, 7, 150"},
      {"$Include(sub\\b.csv:1000.5)", "1120.5, .Limit 70\r\n1015.5, .Limit 80\r\n"},
      {"$Include(forms.csv:1000)",
       "1100, a\r\n950, b\r\n 1007 , c\r\n600 m, d\r\n.Limit 300\r\n; 300\r\n1400, e"},
      {"$Include(units.csv:100)", "Options.UnitOfLength 1;20\r\n5:15, a\r\n35, b"},
      {"$Include(marked.csv)", "M"},
      {"#include<marked.csv>", "M"},
      {"$Include(w1.csv;0.001;w2.csv)", "W2"},
      {"$Sub(0)=b.csv,$Include($Sub(0))", "B, 7"},
      // Not the first thing of its expression, or in a comment: left for the simulator.
      {"x $Include(b.csv)", "x $Include(b.csv)"},
      {".Limit $Include(b.csv)", ".Limit $Include(b.csv)"},
      {"; $Include(b.csv)", "; $Include(b.csv)"},
      {"$Include b.csv", "$Include b.csv"},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    SeedRandom(1);
    EXPECT_EQ(Expand(c.in), c.out) << c.in;
    EXPECT_EQ(passes_, c.in[0] == '#' ? 2 : 1) << c.in;
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// $If, $Else and $EndIf keep the expressions of the part taken, as the simulator does.
TEST_F(PrePassTest, TheSimulatorsConditionsKeepThePartTaken) {
  work.Write("opens.csv", "$If(0)\r\n");
  work.Write("b.csv", "B");
  struct Case {
    std::string in;
    std::string out;
    signed char routetype = kCsvRoute;
  };
  const Case cases[] = {
      {"$If(1), a, $Else(), b, $EndIf(), c", ", a, , c"},
      {"$If(0), a, $Else(), b, $EndIf(), c", ", b, , c"},
      {"$If(0.0), a, $EndIf(), c", ", c"},
      {"$If(-0.5), a, $EndIf(), c", ", a, , c"},
      {"$IF (1)\r\na\r\n$ELSE()\r\nb\r\n$ENDIF()\r\nc", "\r\na\r\n\r\nc"},
      {"$If($Rnd(0;1)), .FreeObj 0;4, $Else(), .FreeObj 0;5, $EndIf()", ", .FreeObj 0;4, "},
      {"$Sub(1)=0,$If($Sub(1)), a, $Else(), b, $EndIf()", ", b, "},
      {"$If($Chr(49)), a, $EndIf()", ", a, "},
      {"$If(1), $If(0), a, $Else(), b, $EndIf(), $Else(), c, $EndIf(), d", ", , b, , , d"},
      {"$If(0), $If(abc), a, $Else(), b, $EndIf(), $Else(), c, $EndIf(), d", ", c, , d"},
      // Skipped text is not carried out: no file is included, no value stored.
      {"$If(0), $Include(missing.csv), $Sub(0)=x, $EndIf(), $Sub(0)", ", "},
      {"$If(0), #include<missing.csv>, $EndIf(), a", ", a"},
      // A block opened in an included file goes on after it.
      {"$Include(opens.csv), a, $EndIf(), b", ", b"},
      {"$If(1), $Include(b.csv), $EndIf()", ", B, "},
      {"x $If(0), a", "x $If(0), a"},
      {";$If(0), a", ";$If(0), a"},
      {"\xEF\xBB\xBF$If(0)\r\na\r\n$EndIf()\r\nb", "\xEF\xBB\xBF\r\nb"},
      // In an RW route only line ends end an expression.
      {"$If(0), a\r\nb\r\n$EndIf() c\r\nd", "\r\nd", kRwRoute},
      {"x, $If(0)\r\ny", "x, $If(0)\r\ny", kRwRoute},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    SeedRandom(1);  // the first draw after seed 1 is 41: $Rnd(0;1) gives 1
    global.routetype = c.routetype;
    EXPECT_EQ(Expand(c.in), c.out) << c.in;
  }
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// A fault of the simulator's directives is reported with its file and line; the rest of the
// route is still expanded, and the pre-pass reports failure.
TEST_F(PrePassTest, FaultsOfTheSimulatorsDirectivesNameTheFileAndLine) {
  const std::string self = work.Write("self.csv", "s\r\n$Include(self.csv)");
  const std::string loop = work.Write("loop.csv", "l\r\n$Include(self.csv)");
  const std::string route = JoinPath(work.path(), "route.csv");
  const std::string missing = JoinPath(work.path(), "missing.csv");
  struct Case {
    std::string in;
    std::string out;
    std::string message;
    std::string more = "";
  };
  const Case cases[] = {
      {"a\r\n$Include(missing.csv)\r\nb", "a\r\n\r\nb",
       "Error: $Include command, file not found.\n\n" + missing + ", named in line 2 of " + route},
      {"$Include(self.csv;1;missing.csv), b", ", b",
       "Error: $Include command, file not found.\n\n" + missing + ", named in line 1 of " + route},
      {"a\r\n$Include(loop.csv), b", "a\r\nl\r\ns\r\n, b",
       "Error: $Include command, the file includes itself, or files include each other.\n\n" +
           self + ", named in line 2 of " + self},
      {"$Include(self.csv;0)", "",
       "Error: $Include command, the weight \"0\" is not a positive number.\n\nline 1 of " + route},
      {"\r\n\r\n$If(x), a, $EndIf()", "\r\n\r\n, a, ",
       "Error: $If command, the condition is not a number.\n\n\"x\", line 3 of " + route,
       // The $If is ignored, as the simulator ignores it.
       "Error: $EndIf command without an $If before it.\n\nline 3 of " + route},
      {"a, $Else(), b", "a, , b",
       "Error: $Else command without an $If before it.\n\nline 1 of " + route},
      {"a, $EndIf(), b", "a, , b",
       "Error: $EndIf command without an $If before it.\n\nline 1 of " + route},
      // A second $Else ends the part taken.
      {"$If(0), a, $Else(), b, $Else(), c, $EndIf(), d", ", b, , d",
       "Error: $Else command, a second $Else in one $If block.\n\nline 1 of " + route},
      {"$If(1), a, $Else(), b, $Else(), c, $EndIf(), d", ", a, , d",
       "Error: $Else command, a second $Else in one $If block.\n\nline 1 of " + route},
      {"a\r\n$If(1), b", "a\r\n, b", "Error: $If command without an $EndIf.\n\nline 2 of " + route},
      // The part not taken runs to the end, as the simulator skips it.
      {"a\r\n$If(0), b", "a\r\n", "Error: $If command without an $EndIf.\n\nline 2 of " + route},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    ui.entries.clear();
    EXPECT_EQ(Expand(c.in, false), c.out) << c.in;
    std::vector<std::string> messages = {c.message};
    if (!c.more.empty()) messages.push_back(c.more);
    EXPECT_EQ(Messages(), messages) << c.in;
  }
}

TEST_F(PrePassTest, IncludedFilesNestOnlySoDeep) {
  for (int i = 0; i <= kMaxIncludeDepth; ++i) {
    work.Write("f" + std::to_string(i) + ".csv",
               std::to_string(i) + ",$Include(f" + std::to_string(i + 1) + ".csv)");
  }
  std::string out = Expand("$Include(f0.csv)", false);
  EXPECT_TRUE(out.ends_with(Format(",%d,", kMaxIncludeDepth - 1))) << out;
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find(
                Format("more than %d files included inside one another", kMaxIncludeDepth)),
            std::string::npos);
}

// Files that include each other many times are stopped by the bound on the included text.
TEST_F(PrePassTest, IncludedTextStopsAtTheTextLimit) {
  const int limit = expansionLimits.expandedTextSize;
  expansionLimits.expandedTextSize = 1000;
  for (int i = 0; i < 10; ++i) {
    const std::string next = "$Include(d" + std::to_string(i + 1) + ".csv)\r\n";
    work.Write("d" + std::to_string(i) + ".csv", next + next);
  }
  work.Write("d10.csv", "x");
  Expand("$Include(d0.csv)", false);
  expansionLimits.expandedTextSize = limit;
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("$Include command, the route would grow beyond 1000"),
            std::string::npos);
}

}  // namespace
}  // namespace korvex
