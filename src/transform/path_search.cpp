#include "transform/path_search.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace korvex {

namespace {

// The text "%d, %02d -> %02d\r\n" of entry i (position, rail a, rail b), by which found pairs are
// ordered, written without printf.
class PathText {
 public:
  PathText(const SwitchPairs& pairs, int i) : entry(i) {
    char* at = text.data();
    at = Write(at, pairs.p_startpos[i], false);
    at = Write(at, ", ");
    at = Write(at, pairs.p_starttrk[i], true);
    at = Write(at, " -> ");
    at = Write(at, pairs.p_alongtrk[i], true);
    at = Write(at, "\r\n");
    length = static_cast<int>(at - text.data());
  }

  std::string_view View() const { return {text.data(), static_cast<size_t>(length)}; }
  // The order of qsort_stringlist: the shorter first, then plain character order.
  bool operator<(const PathText& other) const {
    if (length != other.length) return length < other.length;
    return View() < other.View();
  }
  bool operator==(const PathText& other) const { return View() == other.View(); }

  int entry;

 private:
  // Room for three ints and the separators.
  static constexpr int kRoom = 48;

  char* Write(char* at, int value, bool twoDigits) {
    // "%02d": a number 0..9 gets a leading zero; a minus sign counts toward the two places.
    if (twoDigits && value >= 0 && value <= 9) *at++ = '0';
    return std::to_chars(at, text.data() + kRoom, value).ptr;
  }
  static char* Write(char* at, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), at);
  }

  std::array<char, kRoom> text;
  int length;
};

// What is known of the position groups already searched: for each first entry of a group, one
// bit per rail that says the group was searched from that rail, and one bit for its answer. A
// group searched again from the same rail finds only visited pairs and gives the same answer, so
// it is not walked again.
class GroupAnswers {
 public:
  explicit GroupAnswers(int size) : bits(static_cast<size_t>(size) + 1, 0) {}

  bool Known(int from, int rail) const { return InRange(rail) && (bits[from] & Searched(rail)); }
  bool Answer(int from, int rail) const { return bits[from] & Found(rail); }
  void Store(int from, int rail, bool answer) {
    if (!InRange(rail)) return;
    bits[from] |= Searched(rail) | (answer ? Found(rail) : 0);
  }

 private:
  static bool InRange(int rail) { return rail >= 0 && rail < kRailCount; }
  static uint32_t Searched(int rail) { return uint32_t{1} << rail; }
  static uint32_t Found(int rail) { return uint32_t{1} << (rail + kRailCount); }

  std::vector<uint32_t> bits;
};

// One position group being searched from one rail; i is the entry it looks at (while a chain
// behind entry i is followed, the entry being expanded).
struct SearchFrame {
  int from;
  int rail;
  int group;  // position of the group
  int i;
  bool result;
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
bool SearchChains(const SwitchPairs& pairs, int from, int rail, std::vector<int>& result,
                  std::vector<bool>& visited, std::vector<bool>& found) {
  const int size = pairs.Size();
  if (from >= size) return false;
  const std::vector<int>& startpos = pairs.p_startpos;
  const std::vector<int>& starttrk = pairs.p_starttrk;
  const std::vector<int>& alongtrk = pairs.p_alongtrk;
  const std::vector<int> next = NextPFOffset(startpos);
  GroupAnswers answers(size);

  // Ends the expansion of entry i of frame with the answer of the chain behind it.
  auto finish_entry = [&](SearchFrame& frame, int i, bool chain_returns) {
    const bool f = alongtrk[i] == 0 || chain_returns;
    if (chain_returns) result.push_back(i);
    visited[i] = true;
    found[i] = f;
    if (f) frame.result = true;
  };

  std::vector<SearchFrame> frames;
  frames.push_back({from, rail, startpos[from], from, false});
  bool returning = false;
  bool child_answer = false;
  while (true) {
    SearchFrame& frame = frames.back();
    if (returning) {
      finish_entry(frame, frame.i, child_answer);
      ++frame.i;
      returning = false;
    }
    bool descending = false;
    for (; frame.i < size; ++frame.i) {
      const int i = frame.i;
      if (startpos[i] > frame.group || alongtrk[i] == -1) break;
      if (starttrk[i] != frame.rail) continue;
      if (visited[i]) {
        if (found[i]) frame.result = true;
        continue;
      }
      if (alongtrk[i] == 0) result.push_back(i);
      const int child_from = next[i];
      const int child_rail = alongtrk[i];
      if (child_from >= size) {
        finish_entry(frame, i, false);
      } else if (answers.Known(child_from, child_rail)) {
        finish_entry(frame, i, answers.Answer(child_from, child_rail));
      } else {
        frames.push_back({child_from, child_rail, startpos[child_from], child_from, false});
        descending = true;
        break;
      }
    }
    if (descending) continue;
    const SearchFrame done = frame;
    frames.pop_back();
    answers.Store(done.from, done.rail, done.result);
    if (frames.empty()) return done.result;
    child_answer = done.result;
    returning = true;
  }
}

}  // namespace

bool SearchPathA(const SwitchPairs& pairs, int from, int rail, std::vector<std::string>& result,
                 std::vector<bool>& visited, std::vector<bool>& found) {
  std::vector<int> entries;
  const bool any = SearchChains(pairs, from, rail, entries, visited, found);
  for (int i : entries) result.emplace_back(PathText(pairs, i).View());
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
  std::vector<PathText> texts;
  texts.reserve(entries.size());
  for (int i : entries) texts.emplace_back(pairs, i);
  std::sort(texts.begin(), texts.end());
  FoundPaths paths;
  for (size_t k = 0; k < texts.size(); ++k) {
    if (k > 0 && texts[k] == texts[k - 1]) continue;
    // Equal texts are equal pairs, so the entry's own numbers are the text's.
    const int i = texts[k].entry;
    paths.fp_startpos.push_back(pairs.p_startpos[i]);
    paths.fp_starttrk.push_back(pairs.p_starttrk[i]);
    paths.fp_alongtrk.push_back(pairs.p_alongtrk[i]);
  }
  return paths;
}

}  // namespace korvex
