/*
 * Checks how command fields are read and replaced, on small parameter stacks built from texts. The
 * two reading tests run through tables of cases and use default values that no valid field yields,
 * so a field wrongly taken as given or omitted shows up. The last test chains replacements on one
 * stack.
 */
#include "writer/command_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "writer/writer_test_fixture.h"

namespace korvex {
namespace {

TEST(CommandFieldsTest, AnOmittedOrBlankFieldKeepsTheValueHeld) {
  Stack params = Parameters({"1", "", " \t", "2.5", "x"});
  // The push puts 7 on top as field 0 and moves the five texts to fields 1 to 5, so field 6 lies
  // past the end.
  params.Push(7);  // a number a handler put back counts as given
  const struct {
    int field;
    bool omitted;
    int integer;
    float number;
  } cases[] = {
      {0, false, 7, 7},    {1, false, 1, 1}, {2, true, -9, -9.5f}, {3, true, -9, -9.5f},
      {4, false, 2, 2.5f}, {5, false, 0, 0}, {6, true, -9, -9.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The text "x" is given, not omitted: it reads as 0 instead of the held -9.
    EXPECT_EQ(IsOmitted(params, c.field), c.omitted);
    EXPECT_EQ(FieldInt(params, c.field, -9), c.integer);
    EXPECT_EQ(FieldFloat(params, c.field, -9.5f), c.number);
  }
}

TEST(CommandFieldsTest, SidesAreReadAsTheSimulatorReadsThem) {
  const struct {
    const char* text;
    bool side;
    int value;
  } cases[] = {
      {"-1", true, -1},  {"L", true, -1},   {"left", true, -1}, {" 0 ", true, 0},   {"b", true, 0},
      {"Both", true, 0}, {"1", true, 1},    {"+1", true, 1},    {"RIGHT", true, 1}, {"", false, 0},
      {"2", false, 0},   {"1.0", false, 0}, {"01", false, 0},   {"N", false, 0},
  };
  for (const auto& c : cases) {
    Stack params = Parameters({"3", c.text});
    // 9 is no side, so finding it afterwards proves that a rejected field did not write to side.
    int side = 9;
    EXPECT_EQ(FieldSide(params, 1, side), c.side) << c.text;
    EXPECT_EQ(side, c.side ? c.value : 9) << c.text;
  }
  Stack none = Parameters({"3"});
  int side = 9;
  EXPECT_FALSE(FieldSide(none, 1, side));
}

TEST(CommandFieldsTest, SetFieldReplacesOneFieldAndPadsAShortCommand) {
  Stack params = Parameters({"a", "b", "c"});
  SetField(params, 1, std::string("B"));
  SetField(params, 0, 5);
  // Only c is left after field 1, so fields 3 and 4 are filled with empty texts before 1.5 becomes
  // field 5.
  SetField(params, 5, 1.5f);
  EXPECT_EQ(Texts(params), (std::vector<std::string>{"5", "B", "c", "", "", "1.500000"}));
}

}  // namespace
}  // namespace korvex
