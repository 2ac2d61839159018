#pragma once

#include <string>
#include <vector>

#include "transform/rail_state.h"

namespace korvex {

// The switch pairs that lie on a chain of rails leaving the main track and coming back to it,
// one entry per distinct pair, ordered by position, then rail a, then rail b.
struct FoundPaths {
  std::vector<int> fp_startpos;
  std::vector<int> fp_starttrk;
  std::vector<int> fp_alongtrk;

  int Count() const { return static_cast<int>(fp_startpos.size()); }
};

// For each entry i, the index of the first entry after it whose position is greater than
// startpos[i], or the number of entries when there is none.
std::vector<int> NextPFOffset(const std::vector<int>& startpos);

// Whether some pair of the position group that begins at entry from (the entries up to the next
// greater position or the first rail end) starts on rail and lies on a chain back to rail 0.
// The text "%d, %02d -> %02d\r\n" of every pair found on such a chain is appended to result.
// visited and found hold one flag per entry; each entry is expanded once. The chain is followed
// with a work stack of its own, so a chain of any length fits.
bool SearchPathA(const SwitchPairs& pairs, int from, int rail, std::vector<std::string>& result,
                 std::vector<bool>& visited, std::vector<bool>& found);

// Sort order of two path texts (negative, 0, positive): the shorter first, texts of equal length
// in plain character order, which orders path texts by position, rail a and rail b.
int qsort_stringlist(const std::string& a, const std::string& b);

// The search from rail 0 at the first entry; the texts found, sorted and read back without
// their repeats.
FoundPaths FindPaths(const SwitchPairs& pairs);

}  // namespace korvex
