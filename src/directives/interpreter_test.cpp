#include "directives/interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/settings.h"
#include "directives/directive_test_fixture.h"
#include "directives/expansion_limits.h"
#include "directives/user_tables.h"
#include "platform/progress_sink.h"
#include "platform/random.h"

namespace korvex {
namespace {

class InterpreterTest : public DirectiveTest {
 protected:
  std::string Interpret(const std::string& text, ProgressSink* progress = nullptr) {
    BufferedFile in = BufferedFile::FromText(text);
    BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
    ProcessKVF_simple(&in, &out, progress);
    return out.text();
  }
};

std::string Repeated(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

const std::string kName30(30, 'n');
const std::string kName31(31, 'n');

TEST_F(InterpreterTest, InputToOutput) {
  global.trainname = "Class 101";
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain text\r\nline two", "plain text\r\nline two"},
      {"a#if<0>b#else<>c#endif<>d", "acd"},
      {"#if<1>a#elseif<1>b#else<>c#endif<>", "a"},
      {"#if<0>a#elseif<1>b#else<>c#endif<>", "b"},
      {"#if<0>a#elseif<0>b#else<>c#endif<>", "c"},
      {"#if<1>#if<0>x#endif<>y#else<>z#endif<>", "y"},
      {"#If{1}a#ELSE{}b#EndIf{}", "a"},
      {"#if<yes>a#else<>b#endif<>", "b"},
      {"#if<#chance<100>>a#endif<>", "a"},
      {"x#if<0>abc", "x"},
      // An #else after a completed block skips to the #endif at its level.
      {"#if<1>a#endif<>b#else<>c#endif<>d", "abd"},
      // Keywords inside the parameters of skipped directives count.
      {"#if<0>#setvalue<x,#if<1>>a#endif<>b#endif<>c", "c"},
      {"#setvalue<x,abc>#value<x>", "0"},
      {"#setvalue<x,2.5>#value<x>", "2.5"},
      {"#setvalue<" + kName30 + ",1>#value<" + kName30 + ">", "1"},
      // 31 characters are kept; the 32nd is lost and the rest is read on as route text.
      {"#setword<w,abcdefghijklmnopqrstuvwxyzABCDEFG>#word<w>",
       "G>abcdefghijklmnopqrstuvwxyzABCDE"},
      {"#setvalue<i,0>#repeat<>#setvalue<i,#add<#value<i>,1>>#value<i>"
       "#if<#equal<#value<i>,3>>#breakrepeat<>#endif<>,#endrepeat<>.",
       "1,2,3."},
      {"#setvalue<i,0>#repeat<>#setvalue<i,#add<#value<i>,1>>"
       "#if<#less<#value<i>,3>>#continue<>#endif<>#value<i>#breakrepeat<>#endrepeat<>",
       "3"},
      {Repeated("#repeat<>", 8) + "x" + Repeated("#breakrepeat<>#endrepeat<>", 8) + "y", "xy"},
      // #breakrepeat leaves the innermost section only, and passes over whole sections.
      {"#repeat<>a#repeat<>b#breakrepeat<>c#endrepeat<>d#breakrepeat<>e#endrepeat<>f", "abdf"},
      {"#repeat<>a#breakrepeat<>#repeat<>x#endrepeat<>y#endrepeat<>z", "az"},
      // Outside any section it passes over the text up to the next #endrepeat and goes on.
      {"a#breakrepeat<>b#endrepeat<>c", "ac"},
      {"a#breakrepeat<>#repeat<>b#endrepeat<>c#endrepeat<>d", "ad"},
      {"#breakrepeat<>a#endrepeat<>#repeat<>b#breakrepeat<>c#endrepeat<>d", "bd"},
      {"a#breakrepeat<>b", "a"},
      {"#message<Hello>abc,def", "def"},
      {"#version<1.0>#playerselectstrain<x>#customfile<a,b>#annmaker<1,2,3,4,5,6>z", "z"},
      {"#5", "#5"},
      // 0xFF is a letter like any other (it is one in the Cyrillic code page).
      {"\xFF#if<1>\xFF"
       "a#setword<w,\xFF>#word<w>#endif<>\xFF",
       "\xFF\xFF"
       "a\xFF\xFF"},
      {"#selectedtrain<>", "Class 101"},
      {"#RND{1,3}", "3"},                          // the first draw after seed 1 is 41
      {"#add<#rnd<1,1>,#value<nothing>>.", "1."},  // a failed look-up does not stop the run
      // A directive that yields no value, met in the route, keeps the consumed mark.
      {"a#endnotes<>b>c",
       "a\x01"
       "b>c"},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    SeedRandom(1);
    EXPECT_EQ(Interpret(c.in), c.out) << c.in;
  }
}

TEST_F(InterpreterTest, ConditionOfTheElseIfEndingATakenBranchIsStillEvaluated) {
  ui.answers = {true, true};
  EXPECT_EQ(Interpret("#if<1>a#elseif<#choice<Q>>b#elseif<#choice<R>>c#endif<>"), "a");
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].text.substr(0, 3), "Q\n\n");
}

TEST_F(InterpreterTest, ErrorsStopTheRun) {
  std::string fillvalues, fillwords, fillsets;
  for (size_t i = 0; i < kUserTableSize; ++i) {
    fillvalues += "#setvalue<v" + std::to_string(i) + ",1>";
    fillwords += "#setword<w" + std::to_string(i) + ",a>";
    fillsets += "#definerndset<s" + std::to_string(i) + ",a>";
  }
  struct Case {
    std::string in;
    std::string out;
    std::string message;
  };
  const std::string excess =
      "Error: #endrepeat command, excess endrepeats compared to repeat section starters.";
  const Case cases[] = {
      {"a#setvalue<" + kName31 + ",1>b", "a",
       "Error: #setvalue command, too long name.\n\n" + kName31},
      {"a#setword<" + kName31 + ",x>b", "a",
       "Error: #setword command, too long name.\n\n" + kName31},
      {"a#definerndset<" + kName31 + ",x>b", "a",
       "Error: #definerndset command, too long name.\n\n" + kName31},
      {fillvalues + "#setvalue<v1,2>#setvalue<new,1>b", "",
       "Error: #setvalue command, no value with specified name and all values already "
       "used.\n\nnew"},
      {fillwords + "#setword<new,1>b", "",
       "Error: #setword command, no word with specified name and all words already used.\n\nnew"},
      {fillsets + "#definerndset<new,1>b", "",
       "Error: #definerndset command, no rndset with specified name and all rndsets already "
       "used.\n\nnew"},
      {Repeated("#repeat<>", 9) + "x", "",
       "Error: #repeat command, too many other repeat sections inside a repeat section."},
      {"a#endrepeat<>b", "a", excess},
      {"a#continue<>b", "a", excess},
      // A #breakrepeat outside any section leaves the depth at zero.
      {"a#breakrepeat<>b#endrepeat<>c#endrepeat<>d", "ac", excess},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    ui.entries.clear();
    EXPECT_EQ(Interpret(c.in), c.out) << c.in;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.in;
  }
}

TEST_F(InterpreterTest, RepeatSectionWithoutEndStopsAfterTheRepetitionLimit) {
  const int jumps = expansionLimits.repeatJumps;
  std::string out = Interpret("#repeat<>x#endrepeat<>after");
  EXPECT_EQ(out, std::string(static_cast<size_t>(jumps) + 1, 'x'));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("too many repetitions"), std::string::npos);
  EXPECT_NE(ui.entries[0].text.find(std::to_string(jumps)), std::string::npos);
}

TEST_F(InterpreterTest, RepeatSectionWithoutEndStopsAtTheTextLimit) {
  // 700 characters a repetition reach the text limit before the repetition limit.
  const std::string body(700, 'x');
  constexpr ExpansionLimits kLimits;
  static_assert(700LL * kLimits.repeatJumps > kLimits.expandedTextSize);
  static_assert(721LL * kLimits.expandedTextSize / 700 < kLimits.repeatedText);
  const auto limit = static_cast<size_t>(expansionLimits.expandedTextSize);
  std::string out = Interpret("#repeat<>" + body + "#endrepeat<>");
  EXPECT_GT(out.size(), limit);
  EXPECT_LE(out.size(), limit + body.size());
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("too much text repeated"), std::string::npos);
}

TEST_F(InterpreterTest, RepeatSectionThatWritesNothingStopsAtTheReadingLimit) {
  // A long section whose text a condition skips: the reading, not the output, is bounded.
  const ExpansionLimits saved = expansionLimits;
  expansionLimits.repeatedText = 100000;
  const std::string section = "#repeat<>#if<0>" + std::string(1000, 'x') + "#endif<>#endrepeat<>";
  std::string out = Interpret("a" + section + "b");
  expansionLimits = saved;
  EXPECT_EQ(out, "a");
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("too much text read again"), std::string::npos);
  EXPECT_NE(ui.entries[0].text.find("More than 100000 characters."), std::string::npos);
}

TEST_F(InterpreterTest, RandomSetDefinitions) {
  std::string items34;
  for (int i = 1; i <= 34; ++i) items34 += ",i" + std::to_string(i);
  struct Case {
    std::string in;
    std::string out;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"#definerndset<c,red,green,blue>", "", {"red", "green", "blue"}},
      {"#definerndset<c,red,endlisting>", "", {"red"}},
      {"#definerndset<c,endlisting,red>", "", {"endlisting", "red"}},
      {"#definerndset<c\nred\ngreen\nendlisting>", "", {"red", "green"}},
      {"#definerndset<c,abcdefghijklmnopqrst>", "", {"abcdefghijklmno"}},
      // Only the name given: the text after the directive is the first item.
      {"#definerndset<c>x,y>z", "z", {"x", "y"}},
      // A definition cut off by the end of the text ends there.
      {"#definerndset<c,a,b", "", {"a", "b"}},
  };
  for (const Case& c : cases) {
    ResetUserVariables();
    EXPECT_EQ(Interpret(c.in), c.out) << c.in;
    const UserRndset& set = userrndset[0];
    EXPECT_EQ(set.name, "c") << c.in;
    ASSERT_EQ(set.count, static_cast<int>(c.items.size())) << c.in;
    for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(set.items[i], c.items[i]) << c.in;
  }

  // A 33rd item is dropped and ends the definition; what follows it is route text.
  ResetUserVariables();
  EXPECT_EQ(Interpret("#definerndset<c" + items34 + ">rest"), "i34>rest");
  EXPECT_EQ(userrndset[0].count, 32);
  EXPECT_EQ(userrndset[0].items[31], "i32");

  // A known name reuses its entry; old items beyond the new count stay unused.
  EXPECT_EQ(Interpret("#definerndset<c,one>#rndset<c>#rndset<c>"), "oneone");
  EXPECT_EQ(userrndset[0].count, 1);
  EXPECT_EQ(userrndset[1].name, "");
}

class RecordingSink : public ProgressSink {
 public:
  void SetPosition(int position) override { positions.push_back(position); }
  std::vector<int> positions;
};

TEST_F(InterpreterTest, ProgressIsReportedOnlyWhenItChanges) {
  RecordingSink sink;
  Interpret(std::string(1000, 'a') + "#add<1,2>" + std::string(1000, 'b'), &sink);
  ASSERT_FALSE(sink.positions.empty());
  EXPECT_EQ(sink.positions.back(), 100);
  for (size_t i = 1; i < sink.positions.size(); ++i) {
    EXPECT_GT(sink.positions[i], sink.positions[i - 1]);
  }
  EXPECT_LE(sink.positions.size(), 101u);
}

TEST_F(InterpreterTest, ProcessKvfStartsWithEmptyTablesAndReplacesTheText) {
  uservalue[0] = {"x", 5};
  usermacro[0] = {"m", "body"};
  auto file = Text("#setvalue<y,1>#value<y>#value<x>");
  BufferedFile* before = file.get();
  ProcessKVF(file, nullptr);
  EXPECT_NE(file.get(), before);
  EXPECT_EQ(file->text(), "1");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Error: #value command, value not found.\n\nx"});
  EXPECT_EQ(uservalue[0].name, "y");  // the run's values stay for custom signal insertion
  EXPECT_EQ(usermacro[0].name, "");
  EXPECT_EQ(work.Read("log.txt"),
            "ProcessKVF started\ncalling ProcessKVF_simple\nstarted ProcessKVF_simple\n"
            "entering loop\nexiting ProcessKVF_simple\nexiting ProcessKVF\n");
}

TEST_F(InterpreterTest, SimpleRunUsesTheTablesAsTheyStand) {
  uservalue[0] = {"x", 5};
  EXPECT_EQ(Interpret("#value<x>"), "5");
}

}  // namespace
}  // namespace korvex
