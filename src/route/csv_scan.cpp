#include "route/csv_scan.h"

#include <string>

#include "core/pass_progress.h"
#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/command_matcher.h"
#include "route/command_names.h"
#include "route/command_table.h"
#include "route/raw_form.h"
#include "route/reshape.h"
#include "route/statement_text.h"

namespace korvex {
namespace {

// A command after a "." that no namespace prefix stands before.
constexpr int kNoPrefix = kNoMatch;

class CsvScan {
 public:
  CsvScan(std::string_view text, bool commentsToLineEnd, BufferedFile* out, ProgressSink* progress)
      : text_(text),
        commentsToLineEnd_(commentsToLineEnd),
        out_(out, text),
        progress_(progress, static_cast<int>(text.size())) {}

  PositionLines Finish() { return out_.Finish(); }

  void Run() {
    size_t at = 0;
    while (at < text_.size()) {
      while (at < text_.size() && IsBlank(text_[at])) ++at;
      if (at == text_.size()) break;
      const char c = text_[at];
      if (c == ',' || IsLineEnd(c)) {
        ++at;
        continue;
      }
      const bool comment = c == ';';
      const size_t end = comment && commentsToLineEnd_ ? LineEnd(at) : StatementEnd(at);
      out_.At(at);
      if (!comment) ReadStatement(Trimmed(text_.substr(at, end - at)));
      at = end;
      progress_.Update(static_cast<int>(at));
    }
    progress_.Update(static_cast<int>(text_.size()));
  }

 private:
  size_t LineEnd(size_t at) const {
    while (at < text_.size() && !IsLineEnd(text_[at])) ++at;
    return at;
  }

  // A comma inside parentheses belongs to the statement, as it does for the simulator; a line
  // end ends it even inside them.
  size_t StatementEnd(size_t at) const {
    int depth = 0;
    for (; at < text_.size(); ++at) {
      const char c = text_[at];
      if (IsLineEnd(c) || (c == ',' && depth == 0)) break;
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
    }
    return at;
  }

  void ReadStatement(std::string_view statement) {
    if (statement.front() == '.') {
      if (out_.InTableNamespace()) {
        ReadDotCommand(statement, statement, kNoPrefix);
      } else {
        out_.Carry(statement);
      }
      return;
    }
    int end = 0;
    const int id = MatchStatement(statement, -1, true, params_, 0, ids::kLastLineStart, end);
    if (id >= ids::kFirstPrefix && id <= ids::kLastPrefix) {
      ReadDotCommand(statement.substr(static_cast<size_t>(end)), statement, id);
    } else if (id != kNoMatch && end == static_cast<int>(statement.size()) &&
               (id != ids::kSignalLoad || FitCsvName(statement, id) == NameFit::kFits)) {
      out_.Command(id, &params_);
    } else if (!ReadSectionWithArguments(statement)) {
      out_.CarryNamed(statement);
    }
  }

  // A With header of a section with further arguments ("With Track ; a note"), which the
  // simulator reads as the section's header.
  bool ReadSectionWithArguments(std::string_view statement) {
    std::string ns;
    if (!OpensNamespace(statement, ns)) return false;
    const int section = NamespaceSection(ns);
    if (section == 0) return false;
    out_.Command(section, nullptr);
    return true;
  }

  // A command after a "." (behind the namespace prefix of id prefix, or kNoPrefix): the first id
  // of the table that matches it whole and has its name. whole is the statement.
  void ReadDotCommand(std::string_view dot, std::string_view whole, int prefix) {
    const int id = FittingDotCommand(dot);
    if (id == kNoMatch) {
      if (prefix == kNoPrefix) {
        out_.Carry(whole);
      } else {
        out_.CarryNamed(whole);
      }
      return;
    }
    if (prefix != kNoPrefix) out_.Command(prefix, nullptr);
    if (id == ids::kStructurePole) ReshapePole(params_);
    out_.Command(id, &params_);
  }

  // The id of the command dot is, with its parameters in params_; kNoMatch when the table has
  // none. An object or texture loaded with ".Load" is the one loaded without it.
  int FittingDotCommand(std::string_view dot) {
    int end = 0;
    for (int from = ids::kFirstDotCommand; from < kCommandCount;) {
      const int id = MatchStatement(dot, 0, true, params_, from, kCommandCount - 1, end);
      if (id == kNoMatch) return kNoMatch;
      if (end == static_cast<int>(dot.size())) {
        const NameFit fit = FitCsvName(dot, id);
        if (fit == NameFit::kFits) return id;
        if (fit == NameFit::kFitsWithoutLoad) return WithoutLoad(dot, id);
      }
      from = id + 1;
    }
    return kNoMatch;
  }

  int WithoutLoad(std::string_view dot, int id) {
    const CommandName name = NameOf(dot);
    loadless_.assign(dot.substr(0, name.suffixAt));
    loadless_.append(dot.substr(name.suffixAt + name.suffix.size()));
    int end = 0;
    if (MatchStatement(loadless_, 0, true, params_, id, id, end) != id ||
        end != static_cast<int>(loadless_.size())) {
      return kNoMatch;
    }
    return id;
  }

  std::string_view text_;
  bool commentsToLineEnd_;
  RawForm out_;
  PassProgress progress_;
  std::string params_;
  std::string loadless_;
};

}  // namespace

PositionLines ScanCsvRoute(std::string_view text, bool commentsToLineEnd, BufferedFile* out,
                           ProgressSink* progress) {
  CsvScan scan(text, commentsToLineEnd, out, progress);
  scan.Run();
  return scan.Finish();
}

}  // namespace korvex
