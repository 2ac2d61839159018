#include "directives/pre_pass.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/settings.h"
#include "core/stack.h"
#include "core/text.h"
#include "directives/directive_lexer.h"
#include "directives/expansion_limits.h"
#include "directives/keyword_table.h"
#include "directives/parameter_evaluator.h"
#include "directives/plain_text.h"
#include "directives/user_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/user_interface.h"

namespace korvex {

namespace {

// The simulator's own constructs that are left to the simulator; a route using them is told
// about once per run.
enum SimulatorConstruct { kSimulatorInclude, kSimulatorCondition, kSimulatorConstructCount };

struct SimulatorWord {
  const char* word;
  SimulatorConstruct construct;
};
constexpr SimulatorWord kSimulatorWords[] = {
    {"include", kSimulatorInclude},
    {"if", kSimulatorCondition},
    {"else", kSimulatorCondition},
    {"endif", kSimulatorCondition},
};
constexpr const char* kSimulatorConstructNames[kSimulatorConstructCount] = {
    "$Include", "$If, $Else and $EndIf"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct IncludedFile {
  std::string path;  // as found on disk
  bool found = false;
  std::string text;
};

// What lives for the whole run of passes.
struct RunState {
  RouteCommandMatcher matcher;
  std::array<bool, kSimulatorConstructCount> reported{};
  std::string lastinsertion;  // the file or macro that asked for the latest further pass
  // Included files by the path the route names them with, read once per run: a file included
  // at many places (or by itself, until a bound stops it) is not read from disk again each time.
  std::map<std::string, IncludedFile> included;
};

enum class PassResult { kFailed, kDone, kAgain };

class Pass {
 public:
  Pass(BufferedFile* in, BufferedFile* out, RunState& run) : in_(in), out_(out), run_(run) {}

  PassResult Run(ProgressSink* progress) {
    in_->setread(true);
    in_->setpos(0, 0);
    log("entering loop");
    PassProgress bar(progress, in_->size());
    while (!stopped_) {
      if (CopyPlainText(in_, out_, bar, "#$")) continue;
      int c = in_->getchar();
      if (c == kEndOfText) break;
      if (c == '#') {
        AtDirective(GetNextKvfCommand(in_, kKvfNone, false));
      } else if (c == '$') {
        AtConstruct();
      } else {
        out_->putchar(static_cast<char>(c));
      }
      bar.Update(in_->getpos());
    }
    log("ending loop");
    if (stopped_) return PassResult::kFailed;
    return again_ ? PassResult::kAgain : PassResult::kDone;
  }

 private:
  void Fail(const std::string& message, const std::string& detail) {
    ErrorMessage(message, detail);
    stopped_ = true;
  }

  std::string Parameter() {
    std::string value;
    GetNextKvfParameter(in_, value, kParameterLength);
    return value;
  }

  // Writes inserted text, unless it would grow the route past its limit.
  void Insert(const std::string& text, const char* directive, const std::string& detail) {
    const int limit = expansionLimits.expandedTextSize;
    if (static_cast<int64_t>(out_->size()) + static_cast<int64_t>(text.size()) > limit) {
      Fail(Format("%s command, the route would grow beyond %d characters: files or macros may "
                  "insert themselves.",
                  directive, limit),
           detail);
      return;
    }
    out_->putstring(text);
  }

  void AtDirective(int id) {
    switch (id) {
      case kKvfInclude:
        Include();
        break;
      case kKvfNotes:
        SkipNotes();
        break;
      case kKvfDefineMacro:
        DefineMacro();
        break;
      case kKvfMacro:
        InsertMacro();
        break;
      case kKvfNone:
        out_->putchar('#');
        break;
      default:
        // Left for the interpreter, in the table's spelling.
        out_->putchar('#');
        out_->putstring(command[id]);
        break;
    }
  }

  void Include() {
    const IncludedFile& file =
        Included(JoinPath(global.currentfolder, RouteTextToPath(Parameter())));
    again_ = true;
    run_.lastinsertion = file.path;
    if (!file.found) {
      Fail("#include command, file not found.", file.path);
      return;
    }
    Insert(file.text, "#include", file.path);
  }

  const IncludedFile& Included(const std::string& named) {
    auto [entry, added] = run_.included.try_emplace(named);
    IncludedFile& file = entry->second;
    if (added) {
      file.path = ResolvePath(named);
      BufferedFile inserted(file.path, false);
      file.found = inserted.working();
      if (file.found) file.text = inserted.text();
    }
    return file;
  }

  void SkipNotes() {
    for (int c = in_->getchar(); c != kEndOfText; c = in_->getchar()) {
      if (c == '#' && GetNextKvfCommand(in_, kKvfEndNotes, false) == kKvfEndNotes) return;
    }
  }

  void DefineMacro() {
    std::string name = Parameter();
    if (name.size() > kMaxUserNameLength) {
      Fail("#definemacro command, too long macro name.", name);
      return;
    }
    UserMacro* macro = DefineUserEntry(usermacro, name);
    if (!macro) {
      Fail("#definemacro command, no macro with specified name and all macros already used.", name);
      return;
    }
    std::string body;
    for (int c = in_->getchar(); c != kEndOfText; c = in_->getchar()) {
      if (body.size() == kMaxMacroBodyLength) break;  // the character read here is lost
      if (c == '#' && GetNextKvfCommand(in_, kKvfEndMacro, false) == kKvfEndMacro) break;
      body.push_back(static_cast<char>(c));
    }
    macro->body = std::move(body);
    again_ = true;
    run_.lastinsertion = Format("#definemacro<%s>", name.c_str());
  }

  void InsertMacro() {
    std::string name = Parameter();
    if (const UserMacro* macro = FindUserEntry(usermacro, name)) {
      Insert(macro->body, "#macro", name);
    } else if (again_) {
      // A file or macro met earlier in this pass may define it: the next pass tries again.
      out_->putstring(Format("#%s%s%c", command[kKvfMacro], name.c_str(), '>'));
    } else {
      Fail("#macro command, macro with such name doesn't exist.", name);
    }
  }

  // A substitution list number, or -1 when it names none.
  static int ListNumber(Stack& fields) {
    int n = fields.PopInt(0, true);
    return n >= 0 && n < kSubstituteLists ? n : -1;
  }

  void AtConstruct() {
    std::string params;
    Stack fields;
    switch (run_.matcher(in_, false, params, kRandomConstructId, kSubstituteUseId)) {
      case kRandomConstructId: {
        SiftParameters(params, &fields);
        int64_t a = fields.PopInt(0, true);
        int64_t b = fields.PopInt(0, true);
        int64_t lo = std::min(a, b);
        int64_t hi = std::max(a, b);
        out_->putstring(Format("%d", static_cast<int>(lo + Random() % (hi - lo + 1))));
        in_->setpos(1, 1);
        break;
      }
      case kSubstituteDefinitionId: {
        SiftParameters(params, &fields);
        int n = ListNumber(fields);
        if (n < 0) break;
        std::vector<std::string>& list = lists_[static_cast<size_t>(n)];
        list.clear();
        while (!fields.IsEmpty()) {
          std::string text;
          fields.PopString(text, true, kMaxParameterPiece);
          list.push_back(std::move(text));
        }
        in_->setpos(1, 1);
        break;
      }
      case kSubstituteUseId: {
        SiftParameters(params, &fields);
        int n = ListNumber(fields);
        if (n < 0) break;
        const std::vector<std::string>& list = lists_[static_cast<size_t>(n)];
        for (size_t i = 0; i < list.size(); ++i) {
          if (i > 0) out_->putchar(';');
          out_->putstring(list[i]);
        }
        in_->setpos(1, 1);
        break;
      }
      default:
        NoteSimulatorConstruct();
        out_->putchar('$');
        break;
    }
  }

  // Tells the user, once per run, of a $Include(...), $If(...), $Else() or $EndIf() at the
  // position (just after the "$"), which the simulator carries out and the pre-pass does not.
  void NoteSimulatorConstruct() {
    const std::string_view text(in_->data(), static_cast<size_t>(in_->size()));
    size_t i = static_cast<size_t>(std::max(in_->getpos(), 0));
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string word;
    while (i < text.size() && IsLetter(text[i]) && word.size() < 8) word += AsciiLower(text[i++]);
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size() || text[i] != '(') return;
    for (const SimulatorWord& known : kSimulatorWords) {
      if (word != known.word || run_.reported[known.construct]) continue;
      run_.reported[known.construct] = true;
      std::string route = JoinPath(global.currentfolder, global.routefile);
      std::string message = Format(
          "The route uses the simulator's own %s, which Korvex does not carry out: the "
          "route may not play as intended.",
          kSimulatorConstructNames[known.construct]);
      log(message + " " + route);
      Ui().ShowMessage("Warning", message + "\n\n" + route, MessageIcon::kWarning);
    }
  }

  BufferedFile* in_;
  BufferedFile* out_;
  RunState& run_;
  std::array<std::vector<std::string>, kSubstituteLists> lists_;
  bool again_ = false;
  bool stopped_ = false;
};

// One pass over file, which is then replaced by the pass's output.
PassResult OnePass(std::unique_ptr<BufferedFile>& file, ProgressSink* progress, RunState& run) {
  log("PreProcessRoute started");
  auto output = std::make_unique<BufferedFile>(PipelineBufferSizeFor(file->size()),
                                               BufferedFile::Growth::kGrowing);
  if (!output->working()) return PassResult::kFailed;
  PassResult result = Pass(file.get(), output.get(), run).Run(progress);
  file = std::move(output);
  log("exiting PreProcessRoute");
  return result;
}

}  // namespace

bool PreProcessRoute(std::unique_ptr<BufferedFile>& file, ProgressSink* progress,
                     RouteCommandMatcher matcher) {
  RunState run{matcher, {}, {}, {}};
  for (int pass = 1;; ++pass) {
    switch (OnePass(file, progress, run)) {
      case PassResult::kFailed:
        return false;
      case PassResult::kDone:
        return true;
      case PassResult::kAgain:
        break;
    }
    if (pass == expansionLimits.preProcessPasses) {
      ErrorMessage(Format("#include command, still inserting after %d passes: a file may include "
                          "itself, or files include each other.",
                          expansionLimits.preProcessPasses),
                   run.lastinsertion);
      return false;
    }
  }
}

}  // namespace korvex
