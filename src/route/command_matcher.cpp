#include "route/command_matcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/text.h"
#include "route/command_ids.h"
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
// a word of literals there (kNext), or one after a run of white space (kAfterSpace). Literals
// that follow each other in a pattern match characters that follow each other in the text.
struct Lead {
  enum Kind { kNone, kNext, kAfterSpace } kind = kNone;
  const char* word = nullptr;  // in the pattern
  int length = 0;

  int c() const { return Byte(word[0]); }
};

Lead LeadOf(const char* pattern) {
  // Only a first character that is taken as it matches moves the text on by one.
  if (pattern[0] == '\0' || pattern[0] == kAnySpace || pattern[0] == '+' || pattern[0] == '*' ||
      IsCountDigit(pattern[0])) {
    return {};
  }
  Lead lead;
  if (IsLiteral(pattern[1])) {
    lead = {Lead::kNext, pattern + 1, 0};
  } else if (pattern[1] == kAnySpace && IsLiteral(pattern[2])) {
    lead = {Lead::kAfterSpace, pattern + 2, 0};
  } else {
    return {};
  }
  while (IsLiteral(lead.word[lead.length])) ++lead.length;
  return lead;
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
  bool Empty() const {
    return std::all_of(words_.begin(), words_.end(), [](uint64_t w) { return w == 0; });
  }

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

  PatternMatch(std::string_view text, std::string& params, int start)
      : data_(text.data()), length_(static_cast<int>(text.size())), params_(params) {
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
  int AfterSpaceIndex() { return IndexOf(Folded(AfterSpace())); }

  // Whether the text has the word that lead asks for where it asks for it.
  bool LeadFits(const Lead& lead) {
    if (lead.kind == Lead::kNone) return true;
    const bool next = lead.kind == Lead::kNext;
    FoldedText& text = next ? next_ : afterSpaceText_;
    text.ReadUpTo(*this, next ? afterFirst_ : AfterSpace(), lead.length);
    if (lead.length > text.length) return false;
    for (int i = 0; i < lead.length; ++i) {
      if (text.characters[static_cast<size_t>(i)] != lead.word[i]) return false;
    }
    return true;
  }

  // Where the character that ended the match was read: the next read returns it again.
  int MatchEnd() const { return at_; }

  // Matches pattern against the text from the first character. The pattern's first character
  // accepts the text's (FirstFits), and the text has the word of its lead (LeadFits).
  bool Match(const char* pattern, const Lead& lead) {
    at_ = first_.at;
    raw_ = first_.raw;
    c_ = first_.c;
    position_ = afterFirst_;
    params_.clear();
    previous_ = 0;
    count_ = 0;
    bool held = true;  // the first character is in hand
    const char* p = pattern;
    if (lead.kind != Lead::kNone) {
      // The first character and the white space before the word are taken, and the word
      // matches: the match goes on after its last character, which it holds as the last taken.
      const int last = (lead.kind == Lead::kNext ? afterFirst_ : AfterSpace()) + lead.length - 1;
      at_ = last;
      raw_ = RawAt(last);
      c_ = Fold(raw_);
      position_ = last + 1;
      previous_ = c_;
      p = lead.word + lead.length;
      if (*p == '\0') return true;
      held = false;
    }
    while (*p != '\0') {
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
        if (!CaptureRun(p)) return false;
        // The character that ended the run is in hand for the next pattern character.
        held = true;
        ++p;
        continue;
      }
      if (!params_.empty() && params_.back() != ';' && params_.size() < kMaxMatchParameters) {
        params_.push_back(';');
      }
      previous_ = c_;
      if (outcome == Outcome::kMatch) ++p;
    }
    // The last pattern character passed: it did not take the command's terminator.
    return false;
  }

 private:
  // The character at position as BufferedFile::getchar reads it: NUL before the text, kEnd
  // past its end (and in write mode).
  int RawAt(int position) const {
    if (position < 0) return 0;
    if (position >= length_) return kEnd;
    return Byte(data_[position]);
  }

  static int IndexOf(int c) { return c == kEnd ? kEndIndex : c; }

  // The first position from afterFirst_ on that is not white space, found once.
  int AfterSpace() {
    if (afterSpace_ < 0) {
      afterSpace_ = afterFirst_;
      while (IsWhiteSpace(Folded(afterSpace_))) ++afterSpace_;
    }
    return afterSpace_;
  }

  // The text from one position on, folded, read as far as the leads tried so far needed it.
  struct FoldedText {
    std::array<char, kMaxCommandText> characters;  // the first length of them are read
    int length = 0;
    bool ended = false;  // the end of data was met

    void ReadUpTo(const PatternMatch& match, int from, int wanted) {
      while (length < wanted && !ended) {
        const int c = match.Folded(from + length);
        if (c == kEnd) {
          ended = true;
        } else {
          characters[static_cast<size_t>(length++)] = static_cast<char>(c);
        }
      }
    }
  };

  static int Fold(int raw) { return raw == kEnd ? kEnd : Byte(AsciiLower(static_cast<char>(raw))); }
  int Folded(int position) const { return Fold(RawAt(position)); }

  void Read() {
    at_ = position_;
    raw_ = RawAt(position_);
    c_ = Fold(raw_);
    if (raw_ != kEnd) ++position_;
  }

  // The pattern character p stayed on the character in hand and captured it: takes it and the
  // characters after it while p stays. False when p fails; otherwise p passed, with the
  // character it passed in hand. A run ("+" or "*") stays only on what it captures, so the
  // captured characters follow each other in the text.
  bool CaptureRun(const char* p) {
    const int start = at_;
    for (;;) {
      if (raw_ == ';' || raw_ == ',') --count_;
      previous_ = c_;
      Read();
      bool captured = false;
      const Outcome outcome = Apply(p, captured);
      if (outcome == Outcome::kStay) continue;
      const size_t room = kMaxMatchParameters - std::min(params_.size(), kMaxMatchParameters);
      params_.append(data_ + start, std::min(static_cast<size_t>(at_ - start), room));
      return outcome == Outcome::kPass;
    }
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
  int afterFirst_ = 0;         // the position after the first character
  int afterSpace_ = -1;        // the first position from there that is not white space, once known
  FoldedText next_;            // the text from afterFirst_ on
  FoldedText afterSpaceText_;  // the text from afterSpace_ on
  int position_ = 0;           // where the next character is read
  int previous_ = 0;           // the last character taken, folded
  int count_ = 0;              // separators the run still has to capture before it may end
  int at_ = 0;                 // where the character in hand was read
  int raw_ = 0;                // the character in hand as read
  int c_ = 0;                  // the character in hand, folded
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
        leads_[column][id] = lead;
        switch (lead.kind) {
          case Lead::kNone:
            anyLead_[column].Add(id);
            break;
          case Lead::kNext:
            next_[column][lead.c()].Add(id);
            break;
          case Lead::kAfterSpace:
            afterSpace_[column][lead.c()].Add(id);
            anyAfterSpace_[column].Add(id);
            break;
        }
      }
      // "!+," in CSV, a number between two boundaries in RW.
      const std::string numbers = column == 0 ? "!+," : std::string{kBoundary, '+', kBoundary};
      firstTakesNumbers_[column] = patterns[ids::kPosition] == numbers;
      for (int index = 0; index <= PatternMatch::kEndIndex; ++index) {
        // The NUL is the one read before the text; the end of data that of an empty text.
        const bool single = index != 0 && index != PatternMatch::kEndIndex;
        const char character = static_cast<char>(index);
        std::string params;
        PatternMatch match(std::string_view(&character, single ? 1 : 0), params,
                           index == 0 ? -1 : 0);
        for (int id = 0; id < kCommandCount; ++id) {
          if (match.FirstFits(patterns[id])) starts_[column][index].Add(id);
        }
      }
    }
  }

  const Lead& LeadOfPattern(bool csv, int id) const { return leads_[csv ? 0 : 1][id]; }
  // Whether the column's first pattern is the track position that takes a text of number
  // characters alone whole, from the NUL before it to its end.
  bool FirstTakesNumbers(bool csv) const { return firstTakesNumbers_[csv ? 0 : 1]; }

  // The patterns of the column among range that can match the text in match.
  IdSet Candidates(bool csv, PatternMatch& match, const IdSet& range) const {
    const int column = csv ? 0 : 1;
    const IdSet starts = starts_[column][match.FirstIndex()] & range;
    if (starts.Empty()) return starts;
    IdSet leads = anyLead_[column] | next_[column][match.NextIndex()];
    if (!(starts & anyAfterSpace_[column]).Empty()) {
      leads = leads | afterSpace_[column][match.AfterSpaceIndex()];
    }
    return starts & leads;
  }

 private:
  using PerCharacter = std::array<IdSet, PatternMatch::kEndIndex + 1>;
  std::array<PerCharacter, 2> starts_;
  std::array<IdSet, 2> anyLead_;
  std::array<PerCharacter, 2> next_;
  std::array<PerCharacter, 2> afterSpace_;
  std::array<IdSet, 2> anyAfterSpace_;  // every pattern with a lead after white space
  std::array<std::array<Lead, kCommandCount>, 2> leads_;
  std::array<bool, 2> firstTakesNumbers_{};
};

const StartTable& Starts() {
  static const StartTable table;
  return table;
}

// The first id of first..last whose pattern matches the text of match, with match left at its
// end; kNoMatch when none does.
int FirstMatch(PatternMatch& match, bool csv, int first, int last) {
  const char* const* column = csv ? csvcom : rwcom;
  const StartTable& starts = Starts();
  const IdSet candidates = starts.Candidates(csv, match, IdSet::Range(first, last));
  return candidates.First([&](int candidate) {
    const Lead& lead = starts.LeadOfPattern(csv, candidate);
    return match.LeadFits(lead) && match.Match(column[candidate], lead);
  });
}

}  // namespace

int GetNextCommand(BufferedFile* file, bool csv, std::string& params, int first, int last) {
  params.clear();
  const std::string_view text(file->data(), file->isreading() ? file->size() : 0);
  PatternMatch match(text, params, file->getpos() - 1);
  const int id = FirstMatch(match, csv, first, last);
  if (id != kNoMatch) file->setpos(match.MatchEnd(), 0);
  return id;
}

int MatchStatement(std::string_view statement, int start, bool csv, std::string& params, int first,
                   int last, int& end) {
  // A track position is by far the commonest statement: number characters alone are the first
  // pattern's whole match, captured as they stand, without the patterns being tried.
  if (start == -1 && first <= ids::kPosition && last >= ids::kPosition && !statement.empty() &&
      Starts().FirstTakesNumbers(csv) &&
      std::all_of(statement.begin(), statement.end(), IsNumberChar)) {
    params.assign(statement.substr(0, kMaxMatchParameters));
    end = static_cast<int>(statement.size());
    return ids::kPosition;
  }
  params.clear();
  PatternMatch match(statement, params, start);
  const int id = FirstMatch(match, csv, first, last);
  if (id != kNoMatch) end = match.MatchEnd();
  return id;
}

}  // namespace korvex
