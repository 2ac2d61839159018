/*
 * Checks the path search over switch pairs on short hand-written lists, on one very long chain and
 * on random lists. SearchPathA appends a text for each find, repeats included, and marks every
 * pair it has dealt with; FindPaths delivers the same finds sorted and without repeats. Both are
 * measured against ReferenceSearch, a plain recursion that is simple enough to check by reading.
 * The vectors of flags handed to a search hold one entry per pair and start out false. The random
 * lists come from fixed seeds, and a failing round is named in the message.
 */
#include "transform/path_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "core/text.h"

namespace korvex {
namespace {

// Each entry must hold position, starting rail and rail along, in this order; the three numbers
// are read without a check of the length.
SwitchPairs MakePairs(const std::vector<std::vector<int>>& entries) {
  SwitchPairs pairs;
  for (const auto& e : entries) pairs.Append(e[0], e[1], e[2]);
  return pairs;
}

std::vector<std::string> FoundTexts(const FoundPaths& paths) {
  std::vector<std::string> texts;
  for (int k = 0; k < paths.Count(); ++k) {
    texts.push_back(
        Format("%d:%d>%d", paths.fp_startpos[k], paths.fp_starttrk[k], paths.fp_alongtrk[k]));
  }
  return texts;
}

TEST(NextPFOffset, FindsTheFirstGreaterPositionAfterEachEntry) {
  // Entry 0 (100) passes over the equal 100 and the lower 50 and lands on 200 at index 3. Entry 3
  // (200) skips 150 and lands on the first 300 at index 5. The two 300s have nothing greater
  // behind them and get 7, the size of the list.
  EXPECT_EQ(NextPFOffset({100, 100, 50, 200, 150, 300, 300}),
            (std::vector<int>{3, 3, 3, 5, 5, 7, 7}));
  EXPECT_TRUE(NextPFOffset({}).empty());
}

TEST(QsortStringlist, ShorterFirstThenCharacterOrder) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // The first case is decided by length alone, although "9" sorts after "1". In the third, of
  // equal length, the starting rail 03 against 00 decides before the rail along is reached.
  const Case cases[] = {
      {"900, 03 -> 00\r\n", "1000, 00 -> 00\r\n", -1},
      {"500, 00 -> 03\r\n", "500, 00 -> 00\r\n", 1},
      {"500, 03 -> 00\r\n", "500, 00 -> 15\r\n", 1},
      {"500, 00 -> 00\r\n", "500, 00 -> 00\r\n", 0},
  };
  for (const Case& c : cases) {
    const int order = qsort_stringlist(c.a, c.b);
    // Only the sign counts, so the difference is brought down to -1, 0 or 1 and its size does not
    // matter.
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
  }
}

TEST(FindPaths, KeepsOnlyChainsBackToTheMainRail) {
  // Rail 2 leaves at 0 and never returns; rail 3 leaves at 0 and returns at 200.
  const SwitchPairs pairs = MakePairs({{0, 0, 0},
                                       {0, 0, 2},
                                       {0, 0, 3},
                                       {100, 0, 0},
                                       {100, 2, 2},
                                       {100, 3, 3},
                                       {200, 0, 0},
                                       {200, 2, 2},
                                       {200, 3, 0},
                                       {200, 3, -1}});
  // Rail 3 is found from the back: 200:3>0 reaches rail 0, which makes 100:3>3 a find and then
  // 0:0>3. Rail 2 runs on to 200:2>2, where the list ends, so none of its pairs is kept.
  EXPECT_EQ(
      FoundTexts(FindPaths(pairs)),
      (std::vector<std::string>{"0:0>0", "0:0>3", "100:0>0", "100:3>3", "200:0>0", "200:3>0"}));
}

TEST(FindPaths, RailEndClosesThePositionGroup) {
  // The pair behind the rail end of 0 is never looked at.
  const SwitchPairs pairs = MakePairs({{0, 0, 0}, {0, 1, -1}, {0, 0, 1}, {100, 1, 0}});
  // Without the stop, 0:0>1 would lead on to 100:1>0 and both would be found as well.
  EXPECT_EQ(FoundTexts(FindPaths(pairs)), (std::vector<std::string>{"0:0>0"}));
}

TEST(FindPaths, SortsByPositionValueAndDropsRepeats) {
  // (900, 0, 0) is pushed twice: it leads to rail 0, and so does the chain behind it.
  const SwitchPairs pairs = MakePairs({{900, 0, 0}, {900, 0, 3}, {1000, 0, 0}, {1000, 3, 0}});
  EXPECT_EQ(FoundTexts(FindPaths(pairs)),
            (std::vector<std::string>{"900:0>0", "900:0>3", "1000:0>0", "1000:3>0"}));
  std::vector<std::string> result;
  std::vector<bool> visited(4, false);
  std::vector<bool> found(4, false);
  EXPECT_TRUE(SearchPathA(pairs, 0, 0, result, visited, found));
  // SearchPathA keeps the repeat that FindPaths drops above.
  EXPECT_EQ(std::count(result.begin(), result.end(), "900, 00 -> 00\r\n"), 2);
}

TEST(SearchPathA, TextsAreWrittenAsPrintfWritesThem) {
  for (int position : {0, 7, -25, 100000, INT_MIN, INT_MAX}) {
    // A lone pair from rail 0 to rail 0 is a find at any position, and as nothing follows it, its
    // text is pushed exactly once.
    const SwitchPairs pairs = MakePairs({{position, 0, 0}});
    std::vector<std::string> result;
    std::vector<bool> visited(1, false);
    std::vector<bool> found(1, false);
    ASSERT_TRUE(SearchPathA(pairs, 0, 0, result, visited, found));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], Format("%d, %02d -> %02d\r\n", position, 0, 0));
  }
}

TEST(FindPaths, NothingFoundWithoutPairs) {
  EXPECT_EQ(FindPaths(SwitchPairs{}).Count(), 0);
}

TEST(FindPaths, FollowsAChainOfAHundredThousandPositions) {
  // Rail 1 leaves at the first position and comes back only at the last.
  constexpr int kPositions = 100000;
  SwitchPairs pairs;
  for (int k = 0; k < kPositions; ++k) {
    pairs.Append(k * 25, 0, 0);
    if (k == 0) {
      pairs.Append(0, 0, 1);
    } else {
      pairs.Append(k * 25, 1, k == kPositions - 1 ? 0 : 1);
    }
  }
  const FoundPaths paths = FindPaths(pairs);
  // Both pairs of each position are found: those on rail 0 by themselves, those on rail 1 only
  // because the last one returns. One level of recursion per position would go 100000 deep here.
  ASSERT_EQ(paths.Count(), 2 * kPositions);
  EXPECT_EQ(paths.fp_startpos.back(), (kPositions - 1) * 25);
  EXPECT_EQ(paths.fp_starttrk.back(), 1);
  EXPECT_EQ(paths.fp_alongtrk.back(), 0);
}

// The search written as plain recursion, one level per position, for comparison.
int ReferenceNext(const SwitchPairs& p, int i) {
  for (int j = i + 1; j < p.Size(); ++j) {
    if (p.p_startpos[j] > p.p_startpos[i]) return j;
  }
  return p.Size();
}

// Looks through the group starting at from for pairs that leave rail, and tells whether one of
// them gets back to rail 0. Texts, visited and found are filled on the way, in the order
// SearchPathA has to match.
bool ReferenceSearch(const SwitchPairs& p, int from, int rail, std::vector<std::string>& result,
                     std::vector<bool>& visited, std::vector<bool>& found) {
  // ReferenceNext gives Size() behind the last position; a chain still away from rail 0 there is
  // no find.
  if (from >= p.Size()) return false;
  const int g = p.p_startpos[from];
  bool any = false;
  for (int i = from; i < p.Size(); ++i) {
    // Only a greater position or a rail end closes the group. A lower position does not, so after
    // a step back the loop runs on into those pairs.
    if (p.p_startpos[i] > g || p.p_alongtrk[i] == -1) return any;
    if (p.p_starttrk[i] != rail) continue;
    // A pair reached a second time is neither followed nor written again, but its earlier outcome
    // still counts for this caller.
    if (visited[i]) {
      if (found[i]) any = true;
      continue;
    }
    const std::string text =
        Format("%d, %02d -> %02d\r\n", p.p_startpos[i], p.p_starttrk[i], p.p_alongtrk[i]);
    bool f = false;
    // This text goes in before those of the chain behind it, the one below after them. A pair to
    // rail 0 whose chain also leads back is therefore written twice.
    if (p.p_alongtrk[i] == 0) {
      result.push_back(text);
      f = true;
    }
    if (ReferenceSearch(p, ReferenceNext(p, i), p.p_alongtrk[i], result, visited, found)) {
      result.push_back(text);
      f = true;
    }
    // Setting the marks after the recursion is enough, since the recursion only reaches indices
    // above i.
    visited[i] = true;
    found[i] = f;
    if (f) any = true;
  }
  return any;
}

TEST(SearchPathA, FindsWhatThePlainRecursionFinds) {
  // How the position moves from one entry to the next, and how often a rail ends.
  struct Generator {
    const char* name;
    std::vector<int> steps;  // drawn with equal chance
    unsigned rail_end_in;    // one pair in this many is a rail end
  };
  const Generator generators[] = {
      {"growing, now and then a step back", {0, 0, 0, 0, 25, 25, 25, -50}, 5},
      {"over the same stretch again and again", {0, 0, 25, -25, 50, -50}, 12},
      {"far back and forth, few rail ends", {0, 0, 25, 200, -175}, 40},
  };
  std::mt19937 random(7);
  for (const Generator& generator : generators) {
    for (int round = 0; round < 1000; ++round) {
      SwitchPairs pairs;
      // Between 0 and 59 pairs, so the empty list is drawn too.
      const int size = static_cast<int>(random() % 60);
      int position = 0;
      for (int k = 0; k < size; ++k) {
        position += generator.steps[random() % generator.steps.size()];
        const int along =
            random() % generator.rail_end_in == 0 ? -1 : static_cast<int>(random() % 4);
        pairs.Append(position, static_cast<int>(random() % 4), along);
      }
      std::vector<std::string> expected;
      std::vector<bool> expected_visited(size, false);
      std::vector<bool> expected_found(size, false);
      const bool expected_any =
          ReferenceSearch(pairs, 0, 0, expected, expected_visited, expected_found);
      std::vector<std::string> result;
      std::vector<bool> visited(size, false);
      std::vector<bool> found(size, false);
      SCOPED_TRACE(::testing::Message() << generator.name << ", round " << round);
      ASSERT_EQ(SearchPathA(pairs, 0, 0, result, visited, found), expected_any);
      // The order of the texts and their repeats must agree, not just the set of finds.
      ASSERT_EQ(result, expected);
      ASSERT_EQ(visited, expected_visited);
      ASSERT_EQ(found, expected_found);
    }
  }
}

TEST(FindPaths, OrdersAsTheTextsSortedWithoutRepeats) {
  // Positions below and above zero and of every length, so that the order of the texts is not
  // the order of the numbers.
  const std::vector<int> steps = {0, 0, 7, 25, -50, 975, -3000, 98000};
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    SwitchPairs pairs;
    int position = -static_cast<int>(random() % 200000);
    for (int k = 0, size = static_cast<int>(random() % 80); k < size; ++k) {
      position += steps[random() % steps.size()];
      // Mostly on the main rail and back to it, so that most pairs are found.
      const int starts[] = {0, 0, 0, 0, 0, 0, 0, 0, 3, 3};
      const int alongs[] = {0, 0, 0, 0, 0, 0, 0, 0, 3, 15};
      // The first pair always leaves rail 0, where the search begins. No pair starts on rail 15,
      // so one leading there is never found.
      pairs.Append(position, k == 0 ? 0 : starts[random() % 10], alongs[random() % 10]);
    }
    std::vector<std::string> expected;
    std::vector<bool> visited(pairs.Size(), false);
    std::vector<bool> found(pairs.Size(), false);
    ReferenceSearch(pairs, 0, 0, expected, visited, found);
    // Sorting also brings equal texts next to each other, which std::unique needs to drop the
    // repeats.
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return qsort_stringlist(a, b) < 0;
    });
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    const FoundPaths paths = FindPaths(pairs);
    std::vector<std::string> texts;
    for (int k = 0; k < paths.Count(); ++k) {
      texts.push_back(Format("%d, %02d -> %02d\r\n", paths.fp_startpos[k], paths.fp_starttrk[k],
                             paths.fp_alongtrk[k]));
    }
    ASSERT_EQ(texts, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace korvex
