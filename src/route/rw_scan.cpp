#include "route/rw_scan.h"

#include <string>

#include "core/pass_progress.h"
#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/command_matcher.h"
#include "route/raw_form.h"
#include "route/reshape.h"
#include "route/rw_statements.h"
#include "route/statement_text.h"

namespace korvex {
namespace {

// A piece that begins like a number stands where a track position does.
bool BeginsLikeNumber(char c) {
  return IsDigit(c) || c == '-' || c == '+' || c == '.';
}

bool IsHeader(std::string_view line) {
  line = Trimmed(line);
  return !line.empty() && line.front() == '[';
}

// The section header id of line (without its blanks), or kNoMatch.
int HeaderOf(std::string_view line, std::string& params) {
  int end = 0;
  const int id = MatchStatement(line, 0, false, params, ids::kFirstSection, ids::kLastSection, end);
  return id != kNoMatch && end + 1 == static_cast<int>(line.size()) ? id : kNoMatch;
}

// Walks the lines of a text; a carriage return and a line feed after it end one line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool Next(std::string_view& line) {
    if (at_ >= text_.size()) return false;
    size_t end = at_;
    while (end < text_.size() && !IsLineEnd(text_[end])) ++end;
    line = text_.substr(at_, end - at_);
    at_ = end;
    if (at_ < text_.size() && text_[at_++] == '\r' && at_ < text_.size() && text_[at_] == '\n') {
      ++at_;
    }
    return true;
  }
  // Where the next line begins.
  size_t at() const { return at_; }
  // The line last given comes again.
  void Back(size_t at) { at_ = at; }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

class RwScan {
 public:
  RwScan(std::string_view text, BufferedFile* out, ProgressSink* progress)
      : text_(text), out_(out, text), progress_(progress, static_cast<int>(text.size())) {}

  PositionLines Finish() { return out_.Finish(); }

  void Run() {
    Lines lines(text_);
    ReadDescription(lines);
    std::string_view line;
    for (size_t at = lines.at(); lines.Next(line); at = lines.at()) {
      out_.At(at);
      ReadLine(line);
      progress_.Update(static_cast<int>(lines.at()));
    }
    progress_.Update(static_cast<int>(text_.size()));
  }

 private:
  // The lines before the first header are the route's comment: each without its own comment,
  // one "\n" after another, the whole without blank lines around it.
  void ReadDescription(Lines& lines) {
    std::string comment;
    std::string_view line;
    for (size_t at = lines.at(); lines.Next(line); at = lines.at()) {
      if (IsHeader(line)) {
        lines.Back(at);
        break;
      }
      const size_t cut = RwCommentStart(line);
      if (cut != std::string_view::npos) line = TrimmedEnd(line.substr(0, cut));
      comment.append(line).push_back('\n');
    }
    Trim(comment);
    if (!comment.empty()) out_.CarryNamed(CommentStatement(comment));
  }

  void ReadLine(std::string_view line) {
    const size_t cut = RwCommentStart(line);
    if (cut != std::string_view::npos) line = line.substr(0, cut);
    const std::string_view statement = Trimmed(line);
    if (statement.empty()) return;
    if (statement.front() == '[') {
      ReadHeader(statement);
    } else if (railway_) {
      ReadRailwayLine(statement);
    } else {
      ReadKeyValue(statement);
    }
  }

  void ReadHeader(std::string_view header) {
    const int id = HeaderOf(header, params_);
    railway_ = id == ids::kTrackSection;
    if (id == kNoMatch) {
      std::string_view name = header.substr(1);
      out_.CarryNamed(WithHeader(Trimmed(name.substr(0, name.find(']')))));
      return;
    }
    out_.Command(id, nullptr);
    if (railway_ && !heightWritten_) {
      // The simulator sets an RW route's rail height once, where the route begins.
      const std::string height = kRwStartHeight;
      out_.Command(ids::kTrackHeight, &height);
      heightWritten_ = true;
    }
  }

  // A track position, then commands each after an "@".
  void ReadRailwayLine(std::string_view line) {
    size_t at = 0;
    for (bool first = true; at <= line.size(); first = false) {
      size_t next = NextCommandSign(line, at);
      if (next == std::string_view::npos) next = line.size();
      const std::string_view piece = Trimmed(line.substr(at, next - at));
      if (!piece.empty()) {
        if (first && BeginsLikeNumber(piece.front())) {
          ReadPosition(piece);
        } else {
          ReadTrackCommand(piece);
        }
      }
      at = next + 1;
    }
  }

  void ReadPosition(std::string_view piece) {
    int end = 0;
    const int id = MatchStatement(piece, -1, false, params_, ids::kPosition, ids::kPosition, end);
    if (id == ids::kPosition && end == static_cast<int>(piece.size())) {
      out_.Command(id, &params_);
    } else {
      out_.CarryNamed(piece);
    }
  }

  void ReadTrackCommand(std::string_view piece) {
    const RwCommand command = CutRwCommand(piece);
    int id = kNoMatch;
    if (command.named) id = TrackCommandOf(command);
    switch (id) {
      case kNoMatch:
        out_.Carry(CsvFormOfCommand(command, piece));
        return;
      case ids::kTrackForm:
        ReshapeForm(params_);
        break;
      case ids::kTrackHeight:
        ReshapeHeight(params_);
        break;
      case ids::kTrackStation:
        ReshapeStation(params_);
        break;
      default:
        break;
    }
    out_.Command(id, &params_);
  }

  // The id of a named track command, with its arguments in params_; kNoMatch when the table
  // has none of that name. The pattern is matched against the name and the arguments in
  // parentheses, the arguments' own parentheses (in a station's name or a file name) changed for
  // brackets, so that they end nothing; the arguments are what the pattern captures.
  int TrackCommandOf(const RwCommand& command) {
    normal_.assign(command.name).append("(");
    for (char c : command.args) normal_.push_back(c == '(' ? '[' : c == ')' ? ']' : c);
    normal_.append(")");
    int end = 0;
    const int id = MatchStatement(normal_, 0, false, params_, ids::kFirstTrackCommand,
                                  ids::kLastTrackCommand, end);
    if (id == kNoMatch || end + 1 != static_cast<int>(normal_.size())) return kNoMatch;
    params_.assign(command.args);
    return id;
  }

  void ReadKeyValue(std::string_view statement) {
    if (!out_.InTableNamespace()) {
      out_.Carry(CsvFormOfKeyValue(statement));
      return;
    }
    int end = 0;
    const int id = MatchStatement(statement, -1, false, params_, ids::kFirstDotCommand,
                                  ids::kLastOwnLine, end);
    if (id == kNoMatch || end != static_cast<int>(statement.size())) {
      out_.Carry(CsvFormOfKeyValue(statement));
      return;
    }
    if (id == ids::kStructurePole) ReshapePole(params_);
    if (id == ids::kTrainFolder) ReshapeFolder(params_);
    out_.Command(id, &params_);
  }

  std::string_view text_;
  RawForm out_;
  PassProgress progress_;
  bool railway_ = false;
  bool heightWritten_ = false;
  std::string params_;
  std::string normal_;
};

}  // namespace

PositionLines ScanRwRoute(std::string_view text, BufferedFile* out, ProgressSink* progress) {
  RwScan scan(text, out, progress);
  scan.Run();
  return scan.Finish();
}

bool HasRwSectionHeader(std::string_view text) {
  Lines lines(text);
  std::string params;
  std::string_view line;
  while (lines.Next(line)) {
    if (IsHeader(line) && HeaderOf(Trimmed(line), params) != kNoMatch) return true;
  }
  return false;
}

}  // namespace korvex
