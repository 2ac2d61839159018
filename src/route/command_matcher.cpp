#include "route/command_matcher.h"

#include <algorithm>

#include "core/text.h"
#include "route/command_table.h"

namespace korvex {
namespace {

// A character as the matcher sees it: a byte 0..255, or kEnd past the last character.
constexpr int kEnd = -1;

bool IsLineEnd(int c) { return c == '\r' || c == '\n' || c == 0 || c == kEnd; }
// What a run of white space ("£") skips; the end of data is not part of it.
bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0; }
bool IsBlank(int c) { return c == ' ' || c == '\t' || IsLineEnd(c); }
bool IsNumberChar(int c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; }
int Byte(char c) { return static_cast<unsigned char>(c); }

// Pattern characters that a text run does not look for: before one of them (unless it ends the
// pattern) a "*" runs to the line end.
bool IsRunSpecial(char p) {
  return p == '+' || p == kAnySpace || p == '*' || p == '&' || p == '%' || p == '!' ||
         p == kBoundary;
}

// fail: the pattern does not match; match: the character is taken and the pattern moves on;
// stay: the character is taken and the same pattern character sees the next one; pass: the
// character is offered to the next pattern character.
enum class Outcome { kFail, kMatch, kStay, kPass };

class PatternMatch {
 public:
  PatternMatch(BufferedFile* file, std::string& params) : file_(file), params_(params) {}

  // Matches pattern against the text from position start.
  bool Run(const char* pattern, int start) {
    file_->setpos(start, 0);
    params_.clear();
    previous_ = 0;
    count_ = 0;
    bool held = false;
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
      if (outcome == Outcome::kMatch && p[1] == '\0') {
        // The next read returns the character that ended the command.
        file_->setpos(at_, 0);
        return true;
      }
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

 private:
  void Read() {
    at_ = file_->getpos();
    int r = file_->getchar();
    if (r == kEndOfText) {
      raw_ = c_ = kEnd;
      return;
    }
    raw_ = r & 0xFF;
    c_ = Byte(AsciiLower(static_cast<char>(raw_)));
  }

  Outcome Apply(const char* p, bool& captured) {
    const int c = c_;
    switch (*p) {
      case '!': return IsBlank(c) || c == ',' ? Outcome::kMatch : Outcome::kFail;
      case '&': return IsBlank(c) ? Outcome::kMatch : Outcome::kFail;
      case kAnySpace: return IsWhiteSpace(c) ? Outcome::kStay : Outcome::kPass;
      case kBoundary:
        return IsBlank(c) || c == '@' || c == ')' ? Outcome::kMatch : Outcome::kFail;
      case '%': return IsLineEnd(c) ? Outcome::kMatch : Outcome::kFail;
      case ',': return c == ',' || IsLineEnd(c) ? Outcome::kMatch : Outcome::kFail;
      case ')': return c == ')' || c == '@' ? Outcome::kMatch : Outcome::kFail;
      case '+':
        if (IsNumberChar(c)) {
          captured = true;
          return Outcome::kStay;
        }
        return IsNumberChar(previous_) ? Outcome::kPass : Outcome::kFail;
      case '*': return TextRun(p[1], p[1] != '\0' && p[2] == '\0', captured);
      default:
        if (*p >= '1' && *p <= '9') {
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

  BufferedFile* file_;
  std::string& params_;
  int previous_ = 0;  // the last character taken, folded
  int count_ = 0;     // separators the run still has to capture before it may end
  int at_ = 0;        // where the character in hand was read
  int raw_ = 0;       // the character in hand as read
  int c_ = 0;         // the character in hand, folded
};

}  // namespace

int GetNextCommand(BufferedFile* file, bool csv, std::string& params, int first, int last) {
  const char* const* column = csv ? csvcom : rwcom;
  const int caller = file->getpos();
  PatternMatch match(file, params);
  for (int id = std::max(first, 0); id <= std::min(last, kCommandCount - 1); ++id) {
    if (column[id][0] == '\0') continue;
    if (match.Run(column[id], caller - 1)) return id;
  }
  file->setpos(caller, 0);
  return kNoMatch;
}

}  // namespace korvex
