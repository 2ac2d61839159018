#include "shell/elided_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

// A room of that many units, each character one unit wide but "W", which takes three.
std::function<bool(const std::string&)> Room(size_t units) {
  return [units](const std::string& text) {
    size_t width = 0;
    for (char c : text) width += c == 'W' ? 3 : 1;
    return width <= units;
  };
}

TEST(ElidedTextTest, ALongTextKeepsItsStartAndEndAroundTheEllipsis) {
  struct Case {
    const char* text;
    size_t room;
    const char* shown;
  };
  const Case cases[] = {
      {"harbour_and_hills", 17, "harbour_and_hills"},  // fits exactly
      {"", 0, ""},
      {"harbour_and_hills", 11, "harb...ills"},       // 8 kept, 4 and 4
      {"harbour_and_hills", 12, "harbo...ills"},      // 9 kept: the start takes the odd one
      {"harbour_and_hills", 16, "harbour..._hills"},  // all but one kept
      {"WWWWWWWW_hills", 12, "WW...ls"},              // wide characters take more room
      {"harbour_and_hills", 3, "..."},                // nothing but the ellipsis
      {"harbour_and_hills", 2, "..."},                // not even that fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.room));
    EXPECT_EQ(ElideMiddle<std::string>(c.text, "...", Room(c.room)), c.shown);
  }
}

TEST(ElidedTextTest, WideTextsAreCutByTheirCharacters) {
  const std::wstring shown =
      ElideMiddle<std::wstring>(L"\u00c4lteste_Strecke_\u00fcber_den_Pass", L"...",
                                [](const std::wstring& text) { return text.size() <= 12; });
  EXPECT_EQ(shown, L"\u00c4ltes...Pass");
}

}  // namespace
}  // namespace korvex
