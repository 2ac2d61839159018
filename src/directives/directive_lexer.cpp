#include "directives/directive_lexer.h"

#include <array>
#include <vector>

#include "core/buffered_file.h"
#include "core/text.h"
#include "directives/keyword_table.h"
#include "directives/parameter_evaluator.h"

namespace korvex {

namespace {

// For every character, the entries that begin with it, in table order.
class FirstCharacters {
 public:
  FirstCharacters() {
    for (int c = 0; c < kCharacters; ++c) {
      for (int id = 0; id < kKvfCommandCount; ++id) {
        if (KeywordCharMatches(static_cast<char>(c), command[id][0])) entries_[c].push_back(id);
      }
    }
  }
  const std::vector<int>& EntriesBeginningWith(char c) const {
    return entries_[static_cast<unsigned char>(c)];
  }

 private:
  static constexpr int kCharacters = 256;
  std::array<std::vector<int>, kCharacters> entries_;
};

const FirstCharacters& First() {
  static const FirstCharacters first;
  return first;
}

// The entries still in the race of one keyword search, fed one lower-cased character at a time.
// No entry is a prefix of another (each ends in "<" or "<>"), so at most one can complete.
class KeywordRace {
 public:
  explicit KeywordRace(int which) {
    if (which >= 0 && which < kKvfCommandCount) {
      alive_[running_++] = which;
      return;
    }
    // Every entry is in the race; the first character picks those that begin with it.
    everyEntry_ = true;
    running_ = kKvfCommandCount;
  }

  bool Running() const { return running_ > 0; }

  // The id of the entry this character completes, else kKvfNone. Entries that do not match it
  // leave the race.
  int Offer(char c) {
    const int* entries = alive_.data();
    int count = running_;
    if (everyEntry_ && matched_ == 0) {
      const std::vector<int>& first = First().EntriesBeginningWith(c);
      entries = first.data();
      count = static_cast<int>(first.size());
    }
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      int id = entries[i];
      char expected = command[id][matched_];
      if (!KeywordCharMatches(c, expected)) continue;
      if (command[id][matched_ + 1] == '\0') return id;
      alive_[kept++] = id;
    }
    running_ = kept;
    ++matched_;
    return kKvfNone;
  }

 private:
  std::array<int, kKvfCommandCount> alive_{};  // ids still in the race, in table order
  int running_ = 0;
  int matched_ = 0;  // characters every entry in the race has matched
  bool everyEntry_ = false;
};

bool IsOpening(char c) {
  return c == '<' || c == '{';
}
bool IsClosing(char c) {
  return c == '>' || c == '}';
}

// Whether c ends a parameter at the given bracket depth.
bool EndsParameter(char c, int depth) {
  if (c == '\0' || c == '\n') return true;
  return depth == 1 && (c == ',' || IsClosing(c));
}

// Applies one parameter character to the depth; true when it ends the parameter.
bool TakeParameterChar(char c, int& depth, std::string& raw) {
  if (IsOpening(c)) ++depth;
  if (EndsParameter(c, depth)) return true;
  if (IsClosing(c)) --depth;
  raw.push_back(c);
  return false;
}

}  // namespace

size_t KvfText::SkipConsumed() {
  while (unread < bytes.size() && bytes[unread] == kConsumedMark) ++unread;
  return unread;
}

int GetNextKvfCommand(BufferedFile* file, int which, bool consume) {
  KeywordRace race(which);
  const int start = file->getpos();
  for (int c = file->getchar(); c != kEndOfText; c = file->getchar()) {
    int id = race.Offer(AsciiLower(static_cast<char>(c)));
    if (id != kKvfNone) return id;
    if (!race.Running()) break;
  }
  if (!consume) file->setpos(start, 0);
  return kKvfNone;
}

int GetNextKvfCommand(KvfText& text) {
  std::string& bytes = text.bytes;
  size_t i = text.SkipConsumed();
  while (i < bytes.size() && (bytes[i] == kConsumedMark || bytes[i] == '#')) ++i;
  KeywordRace race(kKvfNone);
  // Without a match the search goes on consuming to the end of the text.
  for (; i < bytes.size(); ++i) {
    char c = AsciiLower(bytes[i]);
    bytes[i] = kConsumedMark;
    if (!race.Running()) continue;
    int id = race.Offer(c);
    if (id != kKvfNone) return id;
  }
  return kKvfNone;
}

int GetNextKvfParameter(BufferedFile* file, std::string& out, int len) {
  const size_t limit = static_cast<size_t>(len - 1);
  std::string raw;
  int depth = 1;
  int terminator = kEndOfText;
  for (int c = file->getchar(); c != kEndOfText; c = file->getchar()) {
    if (raw.size() >= limit || TakeParameterChar(static_cast<char>(c), depth, raw)) {
      terminator = c;
      break;
    }
  }
  ParseKvfParameter(out, std::move(raw), len);
  return terminator;
}

int GetNextKvfParameter(KvfText& text, std::string& out, int len) {
  const size_t limit = static_cast<size_t>(len - 1);
  std::string raw;
  int depth = 1;
  std::string& bytes = text.bytes;
  for (size_t i = text.SkipConsumed(); i < bytes.size() && raw.size() < limit; ++i) {
    char c = bytes[i];
    bytes[i] = kConsumedMark;
    if (TakeParameterChar(c, depth, raw)) break;
  }
  return ParseKvfParameter(out, std::move(raw), len);
}

void GetAllKvfParameters(BufferedFile* file, std::string& dst, int len) {
  const size_t limit = static_cast<size_t>(len - 1);
  dst.clear();
  int depth = 1;
  for (int c = file->getchar(); c != kEndOfText && dst.size() < limit && c != '\0';
       c = file->getchar()) {
    char ch = static_cast<char>(c);
    if (IsOpening(ch)) {
      ++depth;
    } else if (IsClosing(ch) && --depth == 0) {
      break;
    }
    dst.push_back(ch);
  }
}

}  // namespace korvex
