#include "route/command_table.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

TEST(CommandTableTest, HoldsThePatternBytesAndRealLineEnds) {
  EXPECT_EQ(std::string(csvcom[1]), "!with&\xA3route!");
  EXPECT_EQ(std::string(rwcom[0]), "\xA7+\xA7");
  EXPECT_EQ(std::string(rwcom[76]), "station\xA3(2*)");
  EXPECT_EQ(std::string(cleancom[101]), "\r\n$sub(+)=+\r\n");
  EXPECT_EQ(std::string(cleancom[19]), "route.runinterval +");
  // Empty slots: no texture header in RW, no CSV form of the simulator's own constructs.
  EXPECT_EQ(std::string(rwcom[4]), "");
  EXPECT_EQ(std::string(csvcom[99]), "");
  EXPECT_EQ(std::string(freeobjkeyword[kFreeObjKeywordCount - 1]), "car");
}

}  // namespace
}  // namespace korvex
