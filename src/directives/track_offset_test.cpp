/*
 * Checks both halves of the track offset code with tables of cases. The first test reads factors
 * out of route text; the second shifts expressions using factors built by hand, so a fault in
 * reading them cannot disturb it. An empty optional in a row means that no command, or no track
 * position, is expected.
 */
#include "directives/track_offset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvex {
namespace {

TEST(TrackOffsetTest, TheLastUnitOfLengthCommandGivesTheFactors) {
  struct Case {
    const char* text;
    std::optional<UnitOfLength> units;
  };
  const Case cases[] = {
      {"With Track\r\n0, .Limit 5\r\n", {}},
      {"Options.UnitOfLength 1609.344;1\r\n", UnitOfLength{2, 1}},
      {"With Options\r\n.unitoflength(300; 20; 0.5)\r\n", UnitOfLength{3, 0.5}},
      {"Options.UnitOfLength 20, .Limit 5", UnitOfLength{1, 20}},
      {"Options.UnitOfLength 1;20\r\nOptions.UnitOfLength 3\r\n", UnitOfLength{1, 3}},
      // The simulator takes a factor that is not a positive number as 1 m.
      {"Options.UnitOfLength 1;0", UnitOfLength{2, 1}},
      {"Options.UnitOfLength", UnitOfLength{1, 1}},
      {".UnitOfLengths 3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<UnitOfLength> units = FindUnitOfLength(c.text);
    // Must stop the test on a mismatch, because the lines below read both optionals.
    ASSERT_EQ(units.has_value(), c.units.has_value());
    if (!units) continue;
    EXPECT_EQ(units->factors, c.units->factors);
    EXPECT_EQ(units->last, c.units->last);
  }
}

TEST(TrackOffsetTest, ATrackPositionMovesByTheOffsetInMetres) {
  // The defaults give one factor of 1, so a position with a ":" is refused here.
  const UnitOfLength metres;
  // Two factors, the last worth 0.5 metres, so an offset of 10 adds 20 and "7" becomes "27".
  const UnitOfLength feet{2, 0.5};
  struct Case {
    const char* expression;
    double offset;
    UnitOfLength units;
    bool rw;
    std::optional<std::string> shifted;
  };
  // The 0.1 row shows that the sum is written with all the digits its double needs. "120 ; note"
  // appears twice, since only an RW route lets a comment follow the number.
  const Case cases[] = {
      {"120", 1000, metres, false, "1120"},
      {" 120.25 ", 0.5, metres, false, " 120.75 "},
      {"-50", 1000, metres, false, "950"},
      {"1e2", 1000, metres, false, "1100"},
      {"0.1", 0.2, metres, false, "0.30000000000000004"},
      // With factors the last part counts in the last factor; the others stay as written.
      {"5:10", 1000, feet, false, "5:2010"},
      {"7", 10, feet, false, "27"},
      {"1:5:10", 1000, feet, false, {}},
      {"5:10", 1000, metres, false, {}},
      {"120 ; note", 1000, metres, false, {}},
      {"120 ; note", 1000, metres, true, "1120 ; note"},
      {"600 m", 1000, metres, false, {}},
      {"5:", 1000, feet, false, {}},
      {".Limit 70", 1000, metres, false, {}},
      {"", 1000, metres, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // Comparing the optionals covers refusal and text in one check, including the blanks and
    // comments that must survive.
    EXPECT_EQ(ShiftedTrackPosition(c.expression, c.offset, c.units, c.rw), c.shifted);
  }
}

}  // namespace
}  // namespace korvex
