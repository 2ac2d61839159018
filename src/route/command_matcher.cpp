#include "route/command_matcher.h"

#include <algorithm>
#include <array>
#include <vector>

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
  int FirstIndex() const { return first_.raw == kEnd ? kEndIndex : first_.raw; }

  // Whether pattern's first character accepts the first character of the text.
  bool FirstFits(const char* pattern) {
    if (*pattern == '\0') return false;
    c_ = first_.c;
    previous_ = 0;
    count_ = 0;
    bool captured = false;
    return Apply(pattern, captured) != Outcome::kFail;
  }

  // Whether the text after the first character can give what lead asks for.
  bool LeadFits(const Lead& lead) {
    switch (lead.kind) {
      case Lead::kNext:
        return Folded(afterFirst_) == lead.c;
      case Lead::kAfterSpace:
        if (afterSpace_ < 0) {
          afterSpace_ = afterFirst_;
          while (IsWhiteSpace(Folded(afterSpace_))) ++afterSpace_;
        }
        return Folded(afterSpace_) == lead.c;
      case Lead::kNone:
        break;
    }
    return true;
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
  int afterFirst_ = 0;   // the position after the first character
  int afterSpace_ = -1;  // the first position from there that is not white space, once known
  int position_ = 0;     // where the next character is read
  int previous_ = 0;     // the last character taken, folded
  int count_ = 0;        // separators the run still has to capture before it may end
  int at_ = 0;           // where the character in hand was read
  int raw_ = 0;          // the character in hand as read
  int c_ = 0;            // the character in hand, folded
};

struct Candidate {
  int id;
  Lead lead;
};

// For every character a command can begin with, the patterns of each column (in increasing id
// order) that do not fail on it at once, so that the matcher tries only those.
class StartTable {
 public:
  StartTable() {
    for (int index = 0; index <= PatternMatch::kEndIndex; ++index) {
      // The NUL is the one read before the text; the end of data that of an empty text.
      const bool single = index != 0 && index != PatternMatch::kEndIndex;
      BufferedFile text =
          BufferedFile::FromText(single ? std::string(1, static_cast<char>(index)) : std::string());
      std::string params;
      PatternMatch match(text, params, index == 0 ? -1 : 0);
      for (int id = 0; id < kCommandCount; ++id) {
        if (match.FirstFits(csvcom[id])) csv_[index].push_back({id, LeadOf(csvcom[id])});
        if (match.FirstFits(rwcom[id])) rw_[index].push_back({id, LeadOf(rwcom[id])});
      }
    }
  }

  const std::vector<Candidate>& Candidates(bool csv, int index) const {
    return csv ? csv_[index] : rw_[index];
  }

 private:
  std::array<std::vector<Candidate>, PatternMatch::kEndIndex + 1> csv_;
  std::array<std::vector<Candidate>, PatternMatch::kEndIndex + 1> rw_;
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
  for (const Candidate& candidate : Starts().Candidates(csv, match.FirstIndex())) {
    if (candidate.id < first) continue;
    if (candidate.id > last) break;
    if (!match.LeadFits(candidate.lead)) continue;
    if (match.Run(column[candidate.id])) {
      file->setpos(match.MatchEnd(), 0);
      return candidate.id;
    }
  }
  return kNoMatch;
}

}  // namespace korvex
