#include "transform/path_search.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/text.h"
#include "route/command_ids.h"

namespace korvex {

namespace {

// A number that orders entries as qsort_stringlist orders their texts, equal for equal texts.
// A rail (-9 .. 99, as rails and rail ends are) takes two characters, so a text's length is
// its position's length and a constant, and texts of one length compare position text first:
// a minus sign before any digit, digits of one count in the order of their value.
uint64_t PathOrder(const SwitchPairs& pairs, int i) {
  const int64_t position = pairs.p_startpos[i];
  const uint64_t magnitude = static_cast<uint64_t>(position < 0 ? -position : position);
  uint64_t length = position < 0 ? 2 : 1;
  for (uint64_t rest = magnitude; rest >= 10; rest /= 10) ++length;
  // "%02d" of a rail: a minus sign and one digit before two digits.
  auto rail = [](int r) { return static_cast<uint64_t>(r < 0 ? -r : r + 10); };
  static_assert(ids::kRailCount <= 100, "a rail takes two characters");
  uint64_t order = length * 2 + (position < 0 ? 0 : 1);
  order = order << 32 | magnitude;
  order = order << 7 | rail(pairs.p_starttrk[i]);
  return order << 7 | rail(pairs.p_alongtrk[i]);
}

// The entries that are not yet visited, as slots of the list ordered by start rail: the first
// unvisited slot at or after a slot, with the visited ones skipped by shortcuts that are shortened
// as they are followed.
class UnvisitedSlots {
 public:
  explicit UnvisitedSlots(int size) : next(static_cast<size_t>(size) + 1) {
    std::iota(next.begin(), next.end(), 0);
  }

  // The slot itself when it is unvisited, otherwise the next unvisited one (size: none).
  int From(int slot) {
    while (next[slot] != slot) {
      next[slot] = next[next[slot]];
      slot = next[slot];
    }
    return slot;
  }
  void Visit(int slot) { next[slot] = slot + 1; }

 private:
  std::vector<int> next;
};

// How many found entries lie in a range of slots, kept as a binary indexed tree.
class FoundSlots {
 public:
  explicit FoundSlots(int size) : tree(static_cast<size_t>(size) + 1, 0) {}

  void Add(int slot) {
    for (int k = slot + 1; k < static_cast<int>(tree.size()); k += k & -k) ++tree[k];
  }
  // The found entries in the slots begin to end - 1.
  int Between(int begin, int end) const { return Before(end) - Before(begin); }

 private:
  int Before(int slot) const {
    int count = 0;
    for (int k = slot; k > 0; k -= k & -k) count += tree[k];
    return count;
  }

  std::vector<int> tree;
};

// One position group being searched from one rail: its entries of that rail are the slots begin to
// end - 1; slot is the one it looks at (while a chain behind it is followed, the entry being
// expanded).
struct SearchFrame {
  int begin;
  int end;
  int slot;
};

}  // namespace

std::vector<int> NextPFOffset(const std::vector<int>& startpos) {
  const int size = static_cast<int>(startpos.size());
  std::vector<int> next(startpos.size());
  // From the last entry back: the first greater position after i is the entry after i, or the
  // first greater position after an entry that is not greater, and so on.
  for (int i = size - 1; i >= 0; --i) {
    int j = i + 1;
    while (j < size && startpos[j] <= startpos[i]) j = next[j];
    next[i] = j;
  }
  return next;
}

namespace {

// SearchPathA with the entries whose texts it appends, in the same order.
//
// A group's walk from entry from ends at the next greater position or at the first rail end, and
// only its entries of the searched rail count: the unvisited ones are expanded in order, and the
// group's answer is whether any of them is found once all are visited. When positions go back
// (a repeated stretch of route) a group can reach over most of the list, so the walk does not step
// through it: the entries are ordered by start rail, which puts a group's entries of one rail in
// one range of slots, found by binary search; the unvisited ones in it are taken by skipping and
// the found ones counted, so each entry is looked at about once and the search stays n log n.
bool SearchChains(const SwitchPairs& pairs, int from, int rail, std::vector<int>& result,
                  std::vector<bool>& visited, std::vector<bool>& found) {
  const int size = pairs.Size();
  if (from >= size) return false;
  const std::vector<int>& starttrk = pairs.p_starttrk;
  const std::vector<int>& alongtrk = pairs.p_alongtrk;
  const std::vector<int> next = NextPFOffset(pairs.p_startpos);
  // Where the group that begins at entry i ends: its next greater position or the first rail end
  // from i on.
  std::vector<int> group_end(next.size());
  for (int i = size - 1, rail_end = size; i >= 0; --i) {
    if (alongtrk[i] == -1) rail_end = i;
    group_end[i] = std::min(next[i], rail_end);
  }

  // The entries ordered by start rail, each rail's in list order; slot[i] is entry i's place.
  std::vector<int> order(next.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return starttrk[a] < starttrk[b]; });
  std::vector<int> slot(next.size());
  for (int k = 0; k < size; ++k) slot[order[k]] = k;
  // The first slot whose entry starts on rail at entry index or after it, or on a greater rail.
  auto slot_of = [&](int rail_of_group, int index) {
    const auto at = std::lower_bound(order.begin(), order.end(), index, [&](int entry, int i) {
      return starttrk[entry] < rail_of_group || (starttrk[entry] == rail_of_group && entry < i);
    });
    return static_cast<int>(at - order.begin());
  };
  auto open = [&](int group_from, int group_rail) {
    const int begin = slot_of(group_rail, group_from);
    return SearchFrame{begin, slot_of(group_rail, group_end[group_from]), begin};
  };

  UnvisitedSlots unvisited(size);
  FoundSlots found_slots(size);
  auto mark = [&](int i, bool f) {
    visited[i] = true;
    found[i] = f;
    unvisited.Visit(slot[i]);
    if (f) found_slots.Add(slot[i]);
  };
  for (int i = 0; i < size; ++i) {
    if (visited[i]) mark(i, found[i]);
  }

  std::vector<SearchFrame> frames{open(from, rail)};
  while (true) {
    SearchFrame& frame = frames.back();
    frame.slot = unvisited.From(frame.slot);
    if (frame.slot < frame.end) {
      const int i = order[frame.slot];
      if (alongtrk[i] == 0) result.push_back(i);
      if (next[i] < size) {
        frames.push_back(open(next[i], alongtrk[i]));
      } else {
        mark(i, alongtrk[i] == 0);
      }
      continue;
    }
    const bool answer = found_slots.Between(frame.begin, frame.end) > 0;
    frames.pop_back();
    if (frames.empty()) return answer;
    // The chain behind the entry the frame below expands has its answer.
    const int i = order[frames.back().slot];
    if (answer) result.push_back(i);
    mark(i, alongtrk[i] == 0 || answer);
  }
}

}  // namespace

bool SearchPathA(const SwitchPairs& pairs, int from, int rail, std::vector<std::string>& result,
                 std::vector<bool>& visited, std::vector<bool>& found) {
  std::vector<int> entries;
  const bool any = SearchChains(pairs, from, rail, entries, visited, found);
  for (int i : entries) {
    result.push_back(Format("%d, %02d -> %02d\r\n", pairs.p_startpos[i], pairs.p_starttrk[i],
                            pairs.p_alongtrk[i]));
  }
  return any;
}

int qsort_stringlist(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

FoundPaths FindPaths(const SwitchPairs& pairs) {
  const size_t size = pairs.p_startpos.size();
  std::vector<bool> visited(size, false);
  std::vector<bool> found(size, false);
  std::vector<int> entries;
  SearchChains(pairs, 0, 0, entries, visited, found);
  // Each found entry with the order of its text.
  std::vector<std::pair<uint64_t, int>> ordered;
  ordered.reserve(entries.size());
  for (int i : entries) ordered.emplace_back(PathOrder(pairs, i), i);
  std::sort(ordered.begin(), ordered.end());
  FoundPaths paths;
  for (size_t k = 0; k < ordered.size(); ++k) {
    if (k > 0 && ordered[k].first == ordered[k - 1].first) continue;
    // Equal texts are equal pairs, so the entry's own numbers are the text's.
    const int i = ordered[k].second;
    paths.fp_startpos.push_back(pairs.p_startpos[i]);
    paths.fp_starttrk.push_back(pairs.p_starttrk[i]);
    paths.fp_alongtrk.push_back(pairs.p_alongtrk[i]);
  }
  return paths;
}

}  // namespace korvex
