#include "directives/parameter_evaluator.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "core/text.h"
#include "directives/directive_test_fixture.h"
#include "directives/user_tables.h"
#include "platform/random.h"

namespace korvex {
namespace {

class ParameterEvaluatorTest : public DirectiveTest {
 protected:
  void SetUp() override {
    global.trainname = "Class 101";
    uservalue[0] = {"x", 2};
    uservalue[1] = {"tenth", 0.1f};
    userword[0] = {"w", "Track 2"};
    userrndset[0].name = "colours";
    userrndset[0].items[0] = "red";
    userrndset[0].items[1] = "green";
    userrndset[0].count = 2;
    userrndset[1].name = "none";
  }

  static std::string Evaluate(const std::string& text, int len = kParameterLength) {
    std::string out;
    EXPECT_EQ(ParseKvfParameter(out, text, len), 0) << text;
    return out;
  }
};

// Seeds whose first draw is the one a worked example names.
constexpr unsigned kFirstDraw17 = 10028;
constexpr unsigned kFirstDraw60 = 10041;
constexpr unsigned kFirstDraw229 = 40196;

TEST_F(ParameterEvaluatorTest, ExpressionDirectives) {
  struct Case {
    unsigned seed;
    const char* text;
    const char* value;
  };
  const Case cases[] = {
      {kFirstDraw17, "#rnd<6,2>", "4"},       // 17 mod 5 = 2, from 2
      {kFirstDraw60, "#rnd25<0,100>", "50"},  // 60, down to a multiple of 25
      {kFirstDraw229, "#chance<30>", "1"},    // 229 mod 100 + 1 = 30
      {kFirstDraw229, "#chance<29>", "0"},
      {kFirstDraw17, "#chance<0>", "0"},
      {kFirstDraw17, "#chance<100>", "1"},
      {kFirstDraw17, "#chance<150>", "1"},
      {kFirstDraw17, "#rnd<5,5>", "5"},
      {kFirstDraw17, "#rnd<-2147483648,2147483647>", "-2147483631"},  // 64-bit range
      {1, "#time<7,59,75>", "8.0015"},
      {1, "#time<23,59,60>", "0.0000"},
      // Negative parts borrow from the part above; the time stays in the day.
      {1, "#time<0,0,-1>", "23.5959"},
      {1, "#time<9,#sub<0,5>,0>", "8.5500"},
      {1, "#time<-1,0,0>", "23.0000"},
      {1, "#time<0,-90,30>", "22.3030"},
      {1, "#time<2147483647,2147483647,2147483647>", "12.2107"},
      {1, "#add<1.5,#value<x>>", "3.5"},
      {1, "#sub<1,3.25>", "-2.25"},
      {1, "#mul<2,#div<3,4>>", "1.5"},
      {1, "#round<-2.7>", "-2"},
      {1, "#round<2.5>", "3"},
      {1, "#abs<-0.5>", "0.5"},
      {1, "#mul<-1,0.0000001>", "-0"},
      {1, "#value<tenth>", "0.1"},
      {1, "#value<>", "0"},  // an empty name finds the first free entry
      {1, "#dv<x,-0.5>#value<x>", "1.52"},
      {1, "#word<w>", "Track 2"},
      {1, "#selectedtrain<>", "Class 101"},
      {1, "#train<Class 101>#train<class 101>", "10"},
      {1, "#equal<2,2.0>#greater<3,2>#less<3,2>#not<1,2>", "1101"},
      {1, "#add<a,1>", "1"},                    // not a number: 0
      {kFirstDraw229, "#chance<50,7>", "17>"},  // a parameter beyond those read is copied
      {1, "no directive here", "no directive here"},
      {1, "#ADD{1,1}", "2"},
  };
  for (const Case& c : cases) {
    SeedRandom(c.seed);
    EXPECT_EQ(Evaluate(c.text), c.value) << c.text;
  }
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ParameterEvaluatorTest, EveryDrawIsTakenInOrder) {
  SeedRandom(kFirstDraw17);
  Random();
  int second = Random();
  SeedRandom(kFirstDraw17);
  EXPECT_EQ(Evaluate("#rnd<5,5>"), "5");  // a one-value range still draws
  EXPECT_EQ(Random(), second);

  // Inner directives draw first, left to right: the inner #rnd<0,1> gets 17 (1), the outer
  // #rnd<1,1> the second draw and #rnd<6,2> the third.
  SeedRandom(kFirstDraw17);
  Random();
  Random();
  std::string third = Format("%d", 2 + Random() % 5);
  SeedRandom(kFirstDraw17);
  EXPECT_EQ(Evaluate("#rnd<#rnd<0,1>,1>#rnd<6,2>"), "1" + third);
}

TEST_F(ParameterEvaluatorTest, MissingSecondParameterReadsAsZero) {
  SeedRandom(kFirstDraw17);
  EXPECT_EQ(Evaluate("#rnd<5>"), "5");  // 0..5: 17 mod 6 = 5
}

TEST_F(ParameterEvaluatorTest, RandomSetItem) {
  SeedRandom(kFirstDraw17);
  EXPECT_EQ(Evaluate("#rndset<colours>"), "green");  // 17 mod 2 = 1
}

TEST_F(ParameterEvaluatorTest, RandomSetWithoutItemsYieldsNothingButDraws) {
  SeedRandom(kFirstDraw17);
  Random();
  int second = Random();
  SeedRandom(kFirstDraw17);
  EXPECT_EQ(Evaluate("a#rndset<none>b"), "ab");
  EXPECT_EQ(Random(), second);
}

TEST_F(ParameterEvaluatorTest, DivisionByZeroYieldsAFixedText) {
  EXPECT_EQ(Evaluate("#div<1,0>"), kDivisionByZeroText);
  EXPECT_EQ(Evaluate("#div<0,abc>"), kDivisionByZeroText);
  EXPECT_EQ(Evaluate("#div<-1,0.0>"), kDivisionByZeroText);
}

TEST_F(ParameterEvaluatorTest, VeryLargeNumbersAreWrittenWholeThenCut) {
  std::string value = Evaluate("#mul<1e300,1e8>", 1040);
  EXPECT_EQ(value.size(), 309u);  // every digit of the "%f" text, without its decimals
  EXPECT_EQ(value.substr(0, 3), "100");
  EXPECT_EQ(Evaluate("ab#mul<1e300,1e8>", 8), "ab10000");
}

TEST_F(ParameterEvaluatorTest, ResultStaysWithinItsRoom) {
  EXPECT_EQ(Evaluate("abcdef", 4), "abc");
  EXPECT_EQ(Evaluate("ab#word<w>", 6), "abTra");
}

TEST_F(ParameterEvaluatorTest, FailedLookUpStopsWithItsMessage) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"ab#value<q>cd", "Error: #value command, value not found.\n\nq"},
      {"ab#word<q>cd", "Error: #word command, word not found.\n\nq"},
      {"ab#dv<q,1>cd", "Error: #dv command, value not found.\n\nq"},
      {"ab#rndset<q>cd", "Error: #rndset command, rndset not found.\n\nq"},
      {"ab#value<X>cd", "Error: #value command, value not found.\n\nX"},  // case counts
  };
  for (const Case& c : cases) {
    ui.entries.clear();
    std::string out;
    EXPECT_EQ(ParseKvfParameter(out, c.text, kParameterLength), 1) << c.text;
    EXPECT_EQ(out, "ab") << c.text;
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.text;
  }
}

TEST_F(ParameterEvaluatorTest, FailedLookUpInsideAParameterLeavesTheOuterDirective) {
  EXPECT_EQ(Evaluate("#add<#value<q>,1>"), "1");
  EXPECT_EQ(ui.entries.size(), 1u);
}

TEST_F(ParameterEvaluatorTest, ChoiceAsksTheUser) {
  ui.answers = {true, false};
  EXPECT_EQ(Evaluate("#choice<Take the #word<w>?>#choice<Again?>"), "10");
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_TRUE(ui.entries[0].question);
  EXPECT_EQ(ui.entries[0].caption, "Choice");
  EXPECT_EQ(ui.entries[0].text,
            "Take the Track 2?\n\nPress \"Yes\" for the first option, and \"No\" for the second "
            "option:");
}

TEST_F(ParameterEvaluatorTest, HashWithoutAValueLeavesTheConsumedMark) {
  // No keyword: the rest of the parameter is used up by the search.
  EXPECT_EQ(Evaluate("Track #2"), "Track \x01");
  // A directive that yields no value: only its keyword goes, the text after it stays.
  EXPECT_EQ(Evaluate("a#if<1>b"),
            "a\x01"
            "1>b");
}

}  // namespace
}  // namespace korvex
