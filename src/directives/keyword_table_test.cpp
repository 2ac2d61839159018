/*
 * Checks that sampled ids point at their own keywords, that the table's entries are well formed
 * and prefix-free, and that braces in the input match angle brackets.
 */
#include "directives/keyword_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvex {
namespace {

TEST(KeywordTableTest, IdsNameTheirEntries) {
  EXPECT_STREQ(command[kKvfVersion], "version<");
  EXPECT_STREQ(command[kKvfSelectedTrain], "selectedtrain<>");
  EXPECT_STREQ(command[kKvfDefineRndset], "definerndset<");
  EXPECT_STREQ(command[kKvfChoice], "choice<");
  EXPECT_STREQ(command[kKvfContinue], "continue<");
  // The last id is 42 for 43 entries, so an id inserted before it without raising the count fails
  // here.
  EXPECT_EQ(kKvfContinue, kKvfCommandCount - 1);
}

TEST(KeywordTableTest, EveryEntryEndsInABracketAndNoneIsAPrefixOfAnother) {
  for (int a = 0; a < kKvfCommandCount; ++a) {
    const char* entry = command[a];
    size_t length = std::strlen(entry);
    ASSERT_LT(length, 32u) << entry;
    EXPECT_TRUE(entry[length - 1] == '<' || std::strcmp(entry + length - 2, "<>") == 0) << entry;
    for (int b = 0; b < kKvfCommandCount; ++b) {
      if (a == b) continue;
      // Comparing only the length of entry makes this a prefix test, which also catches
      // duplicates. "rnd<" and "rnd25<" pass because "<" differs from "2".
      EXPECT_NE(std::strncmp(command[b], entry, length), 0) << entry << " " << command[b];
    }
  }
}

TEST(KeywordTableTest, BracesStandForAngleBrackets) {
  EXPECT_TRUE(KeywordCharMatches('{', '<'));
  EXPECT_TRUE(KeywordCharMatches('}', '>'));
  EXPECT_TRUE(KeywordCharMatches('<', '<'));
  EXPECT_FALSE(KeywordCharMatches('<', '>'));
  EXPECT_FALSE(KeywordCharMatches('}', '<'));
  EXPECT_FALSE(KeywordCharMatches('I', 'i'));  // the caller lowers the route's letters
}

}  // namespace
}  // namespace korvex
