/*
 * Checks how a definition claims an entry, how a full table answers and what a reset clears. The
 * tables are globals that outlive a test, so the tests that rely on positions reset them first.
 */
#include "directives/user_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex {
namespace {

TEST(UserTablesTest, DefinitionFindsOrTakesAnEntry) {
  ResetUserVariables();
  UserValue* a = DefineUserEntry(uservalue, "a");
  ASSERT_EQ(a, &uservalue[0]);
  a->value = 3;
  EXPECT_EQ(DefineUserEntry(uservalue, "b"), &uservalue[1]);
  EXPECT_EQ(DefineUserEntry(uservalue, "a"), a);           // a name defined again keeps its entry
  EXPECT_EQ(FindUserEntry(uservalue, "A"), nullptr);       // letter case counts
  EXPECT_EQ(FindUserEntry(uservalue, "a "), nullptr);      // and so do spaces
  EXPECT_EQ(FindUserEntry(uservalue, ""), &uservalue[2]);  // the first free entry
}

TEST(UserTablesTest, FullTableRefusesANewName) {
  ResetUserVariables();
  // The names w0 to w63 fill all 64 entries in order, so one more new name gets null while w63
  // still finds index 63.
  for (size_t i = 0; i < kUserTableSize; ++i) {
    ASSERT_NE(DefineUserEntry(userword, "w" + std::to_string(i)), nullptr);
  }
  EXPECT_EQ(DefineUserEntry(userword, "new"), nullptr);
  EXPECT_EQ(DefineUserEntry(userword, "w63"), &userword[63]);
}

TEST(UserTablesTest, ResetClearsEveryField) {
  uservalue[5] = {"v", 1.5f};
  userword[6] = {"w", "word"};
  userrndset[7].name = "s";
  // Slot 31 is the last one, so its text shows that a reset empties the items themselves and not
  // just their count.
  userrndset[7].items[31] = "item";
  userrndset[7].count = 32;
  usermacro[63] = {"m", std::string(kMaxMacroBodyLength, 'b')};
  ResetUserVariables();
  EXPECT_EQ(uservalue[5].name, "");
  EXPECT_EQ(uservalue[5].value, 0);
  EXPECT_EQ(userword[6].word, "");
  EXPECT_EQ(userrndset[7].items[31], "");
  EXPECT_EQ(userrndset[7].count, 0);
  EXPECT_EQ(usermacro[63].body, "");
}

}  // namespace
}  // namespace korvex
