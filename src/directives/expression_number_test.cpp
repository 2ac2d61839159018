/*
 * Feeds ExpressionNumber a table of texts and compares the whole optional, so that a rejected text
 * must give nullopt and not zero.
 */
#include "directives/expression_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace korvex {
namespace {

TEST(ExpressionNumberTest, TheWholeTextIsADecimalNumberOrItIsNone) {
  struct Case {
    const char* text;
    std::optional<double> number;
  };
  // An empty brace pair stands for nullopt. "1e400" is well-formed decimal text but too large for
  // a double, so it covers the range check.
  const Case cases[] = {
      {"100", 100},  {" 120.5\t", 120.5}, {"+200", 200}, {"-50", -50},  {"300.", 300},
      {".5e3", 500}, {"1E+2", 100},       {"1e-1", 0.1}, {"", {}},      {" ", {}},
      {".", {}},     {"1e", {}},          {"600 m", {}}, {"7 0 0", {}}, {"0x10", {}},
      {"1d2", {}},   {"Infinity", {}},    {"NaN", {}},   {"1e400", {}}, {"5:10", {}},
      {"1;0", {}},   {"--1", {}},         {"1.2.3", {}}, {"e5", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExpressionNumber(c.text), c.number);
  }
}

}  // namespace
}  // namespace korvex
