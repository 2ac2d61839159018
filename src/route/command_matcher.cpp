#include "route/command_matcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/text.h"
#include "route/command_table.h"

namespace korvex {
namespace {

// A character as the matcher sees it: a byte 0..255, or kEnd past the last character.
constexpr int kEnd = -1;

bool IsLineEnd(int c) {
  return c == '\r' || c == '\n' || c == 0 || c == kEnd;
}
// What a run of white space ("£") skips; the end of data is not part of it.
bool IsWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0;
}
bool IsBlank(int c) {
  return c == ' ' || c == '\t' || IsLineEnd(c);
}
bool IsNumberChar(int c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}
int Byte(char c) {
  return static_cast<unsigned char>(c);
}
bool IsCountDigit(char p) {
  return p >= '1' && p <= '9';
}

// Pattern characters that a text run does not look for: before one of them (unless it ends the
// pattern) a "*" runs to the line end.
bool IsRunSpecial(char p) {
  return p == '+' || p == kAnySpace || p == '*' || p == '&' || p == '%' || p == '!' ||
         p == kBoundary;
}

// A pattern character that matches only itself.
bool IsLiteral(char p) {
  return p != '\0' && !IsRunSpecial(p) && p != ',' && p != ')' && !IsCountDigit(p);
}

// fail: the pattern does not match; match: the character is taken and the pattern moves on;
// stay: the character is taken and the same pattern character sees the next one; pass: the
// character is offered to the next pattern character.
enum class Outcome { kFail, kMatch, kStay, kPass };

// What a pattern asks of the text right after its first character, known before it is tried:
// a literal there (kNext), or one after a run of white space (kAfterSpace).
struct Lead {
  enum Kind { kNone, kNext, kAfterSpace } kind = kNone;
  int c = 0;
};

Lead LeadOf(const char* pattern) {
  // Only a first character that is taken as it matches moves the text on by one.
  if (pattern[0] == '\0' || pattern[0] == kAnySpace || pattern[0] == '+' || pattern[0] == '*' ||
      IsCountDigit(pattern[0])) {
    return {};
  }
  if (IsLiteral(pattern[1])) return {Lead::kNext, Byte(pattern[1])};
  if (pattern[1] == kAnySpace && IsLiteral(pattern[2]))
    return {Lead::kAfterSpace, Byte(pattern[2])};
  return {};
}

// A set of command ids, one bit each, walked in increasing order.
class IdSet {
 public:
  static constexpr int kWords = (kCommandCount + 63) / 64;

  // The ids first..last that exist.
  static IdSet Range(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, kCommandCount - 1);
    IdSet set;
    for (int w = 0; w < kWords; ++w) {
      const int low = std::max(first - w * 64, 0);
      const int high = std::min(last - w * 64, 63);
      if (low > high) continue;
      const uint64_t upToHigh = high == 63 ? ~uint64_t{0} : (uint64_t{1} << (high + 1)) - 1;
      set.words_[w] = upToHigh & (~uint64_t{0} << low);
    }
    return set;
  }

  void Add(int id) { words_[id / 64] |= uint64_t{1} << (id % 64); }

  IdSet operator|(const IdSet& other) const {
    IdSet set;
    for (int w = 0; w < kWords; ++w) set.words_[w] = words_[w] | other.words_[w];
    return set;
  }
  IdSet operator&(const IdSet& other) const {
    IdSet set;
    for (int w = 0; w < kWords; ++w) set.words_[w] = words_[w] & other.words_[w];
    return set;
  }

  // The first id, in increasing order, for which take returns true; kNoMatch when there is none.
  template <typename Take>
  int First(Take take) const {
    for (int w = 0; w < kWords; ++w) {
      for (uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) {
        const int id = w * 64 + std::countr_zero(bits);
        if (take(id)) return id;
      }
    }
    return kNoMatch;
  }

 private:
  std::array<uint64_t, kWords> words_{};
};

// Matches patterns against the text that begins at one character. It reads through the
// buffer's own storage, so trying one pattern after another never moves the file.
class PatternMatch {
 public:
  static constexpr int kEndIndex = 256;

  PatternMatch(const BufferedFile& file, std::string& params, int start)
      : data_(file.data()), length_(file.isreading() ? file.size() : 0), params_(params) {
    position_ = std::max(start, -1);
    Read();
    first_ = {at_, raw_, c_};
    afterFirst_ = position_;
  }

  // The first character as an index 0..255, or kEndIndex at the end of data.
  int FirstIndex() const { return IndexOf(first_.raw); }

  // Whether pattern's first character accepts the first character of the text.
  bool FirstFits(const char* pattern) {
    if (*pattern == '\0') return false;
    c_ = first_.c;
    previous_ = 0;
    count_ = 0;
    bool captured = false;
    return Apply(pattern, captured) != Outcome::kFail;
  }

  // The character after the first one, folded, as an index 0..255 (kEndIndex at the end of
  // data), and the first character from there that is not white space.
  int NextIndex() const { return IndexOf(Folded(afterFirst_)); }
  int AfterSpaceIndex() const {
    int position = afterFirst_;
    while (IsWhiteSpace(Folded(position))) ++position;
    return IndexOf(Folded(position));
  }

  // Matches pattern against the text from the first character.
  bool Run(const char* pattern) {
    at_ = first_.at;
    raw_ = first_.raw;
    c_ = first_.c;
    position_ = afterFirst_;
    params_.clear();
    previous_ = 0;
    count_ = 0;
    bool held = true;  // the first character is in hand
    for (const char* p = pattern; *p != '\0';) {
      if (!held) Read();
      held = false;
      bool captured = false;
      Outcome outcome = Apply(p, captured);
      if (outcome == Outcome::kFail) return false;
      if (outcome == Outcome::kPass) {
        held = true;
        ++p;
        continue;
      }
      if (outcome == Outcome::kMatch && p[1] == '\0') return true;
      if (captured) {
        if (params_.size() < kMaxMatchParameters) params_.push_back(static_cast<char>(raw_));
        if (raw_ == ';' || raw_ == ',') --count_;
      } else if (!params_.empty() && params_.back() != ';' &&
                 params_.size() < kMaxMatchParameters) {
        params_.push_back(';');
      }
      previous_ = c_;
      if (outcome == Outcome::kMatch) ++p;
    }
    // The last pattern character passed: it did not take the command's terminator.
    return false;
  }

  // Where the character that ended the match was read: the next read returns it again.
  int MatchEnd() const { return at_; }

 private:
  // The character at position as BufferedFile::getchar reads it: NUL before the text, kEnd
  // past its end (and in write mode).
  int RawAt(int position) const {
    if (position < 0) return 0;
    if (position >= length_) return kEnd;
    return Byte(data_[position]);
  }

  static int IndexOf(int c) { return c == kEnd ? kEndIndex : c; }

  int Folded(int position) const {
    const int raw = RawAt(position);
    return raw == kEnd ? kEnd : Byte(AsciiLower(static_cast<char>(raw)));
  }

  void Read() {
    at_ = position_;
    raw_ = RawAt(position_);
    c_ = Folded(position_);
    if (raw_ != kEnd) ++position_;
  }

  Outcome Apply(const char* p, bool& captured) {
    const int c = c_;
    switch (*p) {
      case '!':
        return IsBlank(c) || c == ',' ? Outcome::kMatch : Outcome::kFail;
      case '&':
        return IsBlank(c) ? Outcome::kMatch : Outcome::kFail;
      case kAnySpace:
        return IsWhiteSpace(c) ? Outcome::kStay : Outcome::kPass;
      case kBoundary:
        return IsBlank(c) || c == '@' || c == ')' ? Outcome::kMatch : Outcome::kFail;
      case '%':
        return IsLineEnd(c) ? Outcome::kMatch : Outcome::kFail;
      case ',':
        return c == ',' || IsLineEnd(c) ? Outcome::kMatch : Outcome::kFail;
      case ')':
        return c == ')' || c == '@' ? Outcome::kMatch : Outcome::kFail;
      case '+':
        if (IsNumberChar(c)) {
          captured = true;
          return Outcome::kStay;
        }
        return IsNumberChar(previous_) ? Outcome::kPass : Outcome::kFail;
      case '*':
        return TextRun(p[1], p[1] != '\0' && p[2] == '\0', captured);
      default:
        if (IsCountDigit(*p)) {
          count_ = *p - '0';
          return Outcome::kPass;
        }
        return c == Byte(*p) ? Outcome::kMatch : Outcome::kFail;
    }
  }

  // A "*" followed by the pattern character next (NUL when the "*" ends the pattern).
  Outcome TextRun(char next, bool nextIsLast, bool& captured) {
    const int c = c_;
    if (next != '\0' && (!IsRunSpecial(next) || nextIsLast) && count_ <= 0 &&
        (c == Byte(next) || (c == '@' && next == ')'))) {
      return Outcome::kPass;
    }
    if (!IsLineEnd(c)) {
      captured = true;
      return Outcome::kStay;
    }
    // Two line ends in a row: there is nothing left for the run on this line.
    return IsLineEnd(previous_) ? Outcome::kFail : Outcome::kPass;
  }

  struct Character {
    int at;
    int raw;
    int c;
  };

  const char* data_;
  int length_;
  std::string& params_;
  Character first_{};
  int afterFirst_ = 0;  // the position after the first character
  int position_ = 0;    // where the next character is read
  int previous_ = 0;    // the last character taken, folded
  int count_ = 0;       // separators the run still has to capture before it may end
  int at_ = 0;          // where the character in hand was read
  int raw_ = 0;         // the character in hand as read
  int c_ = 0;           // the character in hand, folded
};

// For every character a command can begin with, the patterns of each column that do not fail on
// it at once; and for every character, the patterns whose lead asks for it. The matcher tries
// only the patterns that pass both.
class StartTable {
 public:
  StartTable() {
    for (int column = 0; column < 2; ++column) {
      const char* const* patterns = column == 0 ? csvcom : rwcom;
      for (int id = 0; id < kCommandCount; ++id) {
        const Lead lead = LeadOf(patterns[id]);
        switch (lead.kind) {
          case Lead::kNone:
            anyLead_[column].Add(id);
            break;
          case Lead::kNext:
            next_[column][lead.c].Add(id);
            break;
          case Lead::kAfterSpace:
            afterSpace_[column][lead.c].Add(id);
            break;
        }
      }
      for (int index = 0; index <= PatternMatch::kEndIndex; ++index) {
        // The NUL is the one read before the text; the end of data that of an empty text.
        const bool single = index != 0 && index != PatternMatch::kEndIndex;
        BufferedFile text = BufferedFile::FromText(single ? std::string(1, static_cast<char>(index))
                                                          : std::string());
        std::string params;
        PatternMatch match(text, params, index == 0 ? -1 : 0);
        for (int id = 0; id < kCommandCount; ++id) {
          if (match.FirstFits(patterns[id])) starts_[column][index].Add(id);
        }
      }
    }
  }

  // The patterns of the column that can match the text in match.
  IdSet Candidates(bool csv, const PatternMatch& match) const {
    const int column = csv ? 0 : 1;
    const IdSet& starts = starts_[column][match.FirstIndex()];
    return starts & (anyLead_[column] | next_[column][match.NextIndex()] |
                     afterSpace_[column][match.AfterSpaceIndex()]);
  }

 private:
  using PerCharacter = std::array<IdSet, PatternMatch::kEndIndex + 1>;
  std::array<PerCharacter, 2> starts_;
  std::array<IdSet, 2> anyLead_;
  std::array<PerCharacter, 2> next_;
  std::array<PerCharacter, 2> afterSpace_;
};

const StartTable& Starts() {
  static const StartTable table;
  return table;
}

}  // namespace

int GetNextCommand(BufferedFile* file, bool csv, std::string& params, int first, int last) {
  const char* const* column = csv ? csvcom : rwcom;
  params.clear();
  PatternMatch match(*file, params, file->getpos() - 1);
  const IdSet candidates = Starts().Candidates(csv, match) & IdSet::Range(first, last);
  const int id = candidates.First([&](int candidate) { return match.Run(column[candidate]); });
  if (id != kNoMatch) file->setpos(match.MatchEnd(), 0);
  return id;
}

}  // namespace korvex
