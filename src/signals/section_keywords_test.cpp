#include "signals/section_keywords.h"

#include <gtest/gtest.h>

#include "core/buffered_file.h"

namespace korvex {
namespace {

TEST(SectionKeywords, MatchesAfterTheHashInAnyLetterCase) {
  struct Case {
    const char* text;  // what follows the "#"
    int which;
    bool consume;
    int id;
    int position;  // afterwards
  } cases[] = {
      {"end#rest", -1, false, kSectionEnd, 4},
      {"SignalDef#x", -1, false, kSectionSignalDef, 10},
      {"RELAYDEF#", -1, false, kSectionRelayDef, 9},
      {"speeds#", 7, false, kSectionSpeeds, 7},  // out of range: all four
      {"speeds#", kSectionEnd, false, -1, 0},    // restricted to "end#"
      {"signal<3>", -1, false, -1, 0},           // no keyword: position restored
      {"signal<3>", -1, true, -1, 7},            // consumed up to the breaking "<"
      {"signaldef{", -1, false, -1, 0},          // no brace equivalents here
      {"relayde", -1, true, -1, 7},              // the end of the text
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    EXPECT_EQ(GetNextCommand(&file, c.which, c.consume), c.id) << c.text;
    EXPECT_EQ(file.getpos(), c.position) << c.text;
  }
}

}  // namespace
}  // namespace korvex
