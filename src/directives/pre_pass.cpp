#include "directives/pre_pass.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/settings.h"
#include "core/text.h"
#include "directives/condition_blocks.h"
#include "directives/directive_lexer.h"
#include "directives/expansion_limits.h"
#include "directives/include_list.h"
#include "directives/include_stack.h"
#include "directives/included_files.h"
#include "directives/included_positions.h"
#include "directives/keyword_table.h"
#include "directives/plain_text.h"
#include "directives/pre_pass_directives.h"
#include "directives/pre_pass_run.h"
#include "directives/simulator_directive.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

namespace {

enum class PassResult { kFailed, kDone, kAgain };

class Pass {
 public:
  // commas: a comma ends an expression (not in an RW route). name: the text, as messages name
  // it; path: the route file as found on disk.
  Pass(BufferedFile* in, BufferedFile* out, PrePassRun& run, bool commas, const std::string& name,
       const std::string& path, ProgressSink* progress)
      : in_(in),
        out_(out),
        run_(run),
        directives_(run),
        texts_(in, name, path, progress),
        constructs_(run.matcher),
        syntax_(commas),
        positions_(!commas),
        outStart_(texts_.start()) {}

  PassResult Run() {
    in_->setread(true);
    log("entering loop");
    BeginText();
    while (!stopped_ && !ended_) {
      Step();
      texts_.bar().Update(in_->getpos());
    }
    if (!stopped_) blocks_.End();
    log("ending loop");
    if (blocks_.faulty()) run_.faulty = true;
    if (stopped_) return PassResult::kFailed;
    return directives_.again() ? PassResult::kAgain : PassResult::kDone;
  }

 private:
  // Reads on: a run of plain text, or one character and what it begins.
  void Step() {
    if (blocks_.Skipping()) {
      Skip();
      return;
    }
    if (CopyPlainText(in_, out_, texts_.bar(), stops_)) return;
    const int c = in_->getchar();
    if (c == kEndOfText) {
      Leave();
    } else if (c == '#') {
      directives_.At(GetNextKvfCommand(in_, kKvfNone, false), in_, out_);
      if (directives_.failed()) stopped_ = true;
    } else if (c == '$') {
      AtDollar();
    } else if (positions_.shifting() && syntax_.EndsExpression(static_cast<char>(c))) {
      positions_.Separate(out_, static_cast<char>(c), texts_.input()->view());
    } else {
      out_->putchar(static_cast<char>(c));
    }
  }

  void Fail(const std::string& message, const std::string& detail) {
    ErrorMessage(message, detail);
    stopped_ = true;
  }

  // A fault of the simulator's directives: reported, and the pass goes on.
  void Fault(const std::string& message, const std::string& detail) {
    ErrorMessage(message, detail);
    run_.faulty = true;
  }

  // At a "$": one of the simulator's directives that begins an expression, or a construct.
  void AtDollar() {
    const std::string_view text = in_->view();
    const size_t dollar = static_cast<size_t>(in_->getpos() - 1);
    size_t argument = 0;
    size_t close = 0;
    SimulatorDirective directive = SimulatorDirective::kNone;
    if (syntax_.BeginsExpression(out_->view(), static_cast<size_t>(out_->size()), outStart_)) {
      directive = syntax_.DirectiveAt(text, dollar, argument, close);
    }
    if (directive == SimulatorDirective::kNone) {
      constructs_.AtDollar(in_, out_);
      return;
    }
    const std::string where = texts_.Where(dollar);
    const std::string value = constructs_.ExpandArgument(text.substr(argument, close - argument));
    // The simulator does not read what follows the closing parenthesis in the expression.
    in_->setpos(static_cast<int>(syntax_.ExpressionEnd(text, close + 1)), 0);
    if (directive == SimulatorDirective::kInclude) {
      SimulatorInclude(value, where);
    } else {
      blocks_.At(directive, value, where);
    }
  }

  // Passes over skipped text to the next $If, $Else or $EndIf that begins an expression, and
  // takes it; or to the end of the text.
  void Skip() {
    const std::string_view text = in_->view();
    for (size_t dollar = text.find('$', static_cast<size_t>(in_->getpos()));
         dollar != std::string_view::npos; dollar = text.find('$', dollar + 1)) {
      size_t argument = 0;
      size_t close = 0;
      if (!syntax_.BeginsExpression(text, dollar, texts_.start())) continue;
      const SimulatorDirective directive = syntax_.DirectiveAt(text, dollar, argument, close);
      if (directive == SimulatorDirective::kNone || directive == SimulatorDirective::kInclude) {
        continue;
      }
      blocks_.At(directive, {}, texts_.Where(dollar));
      const size_t after = blocks_.Skipping() ? close + 1 : syntax_.ExpressionEnd(text, close + 1);
      in_->setpos(static_cast<int>(after), 0);
      return;
    }
    in_->setpos(in_->size(), 0);
    Leave();
  }

  // The simulator's $Include with its argument, its $rnd and $sub carried out.
  void SimulatorInclude(const std::string& argument, const std::string& where) {
    std::vector<IncludeChoice> choices;
    std::string fault;
    if (!ReadIncludeList(argument, choices, fault)) {
      Fault("$Include command, " + fault + ".", where);
      return;
    }
    // The simulator includes nothing when one of the files is missing, chosen or not.
    std::vector<const IncludedFile*> files;
    for (const IncludeChoice& choice : choices) {
      files.push_back(&run_.included.Get(choice.file));
      if (!files.back()->found) {
        Fault(NotInsertedMessage("$Include", *files.back()),
              files.back()->path + ", named in " + where);
        return;
      }
    }
    const size_t chosen = ChooseInclude(choices);
    const IncludedFile& file = *files[chosen];
    const std::string detail = file.path + ", named in " + where;
    if (texts_.Reading(file.path)) {
      Fault("$Include command, the file includes itself, or files include each other.", detail);
      return;
    }
    if (texts_.depth() == kMaxIncludeDepth) {
      Fault(Format("$Include command, more than %d files included inside one another.",
                   kMaxIncludeDepth),
            detail);
      return;
    }
    run_.includedText += static_cast<int64_t>(file.text.size());
    if (run_.includedText > expansionLimits.expandedTextSize) {
      Fail(Format("$Include command, the route would grow beyond %d characters: files may "
                  "include each other many times.",
                  expansionLimits.expandedTextSize),
           detail);
      return;
    }
    positions_.NoteUnits(file.units);
    texts_.Enter(file.path, file.text, choices[chosen].offset);
    BeginText();
  }

  // At the end of the text read: goes back to the text that included it, or ends the pass.
  void Leave() {
    positions_.End(out_, texts_.input()->view());
    if (!texts_.Leave()) {
      ended_ = true;
      return;
    }
    BeginText();
  }

  // Reads on in the text the include stack names.
  void BeginText() {
    in_ = texts_.text();
    positions_.Begin(out_, texts_.offset());
    // Plain text is copied in runs up to the next directive, and while positions are shifted
    // up to the end of each expression.
    stops_ = "#$";
    if (positions_.shifting()) stops_ += syntax_.Separators();
  }

  BufferedFile* in_;
  BufferedFile* out_;
  PrePassRun& run_;
  PrePassDirectives directives_;
  IncludeStack texts_;
  SimulatorConstructs constructs_;
  DirectiveSyntax syntax_;
  IncludedPositions positions_;
  size_t outStart_;  // where the output's first expression begins: after a byte order mark
  ConditionBlocks blocks_;
  std::string stops_;
  bool stopped_ = false;
  bool ended_ = false;
};

// A text without "#" and "$" has nothing a pass would change.
bool IsPlain(const BufferedFile& file) {
  const std::string_view text = file.view();
  return text.find('#') == std::string_view::npos && text.find('$') == std::string_view::npos;
}

// A pass over a plain text, which stays as it is: the progress moves as the pass's copying of
// plain text moves it, one step at a time.
void PassOverPlainText(const BufferedFile& file, ProgressSink* progress) {
  log("entering loop");
  PassProgress bar(progress, file.size());
  for (int at = 0; at < file.size();) {
    at = std::min(file.size(), bar.NextReport(at));
    bar.Update(at);
  }
  bar.Update(file.size());
  log("ending loop");
}

// One pass over file, which is then replaced by the pass's output. name: the text, as messages
// name it; path: the route file as found on disk.
PassResult OnePass(std::unique_ptr<BufferedFile>& file, ProgressSink* progress, PrePassRun& run,
                   const std::string& name, const std::string& path) {
  log("PreProcessRoute started");
  if (IsPlain(*file)) {
    PassOverPlainText(*file, progress);
    log("exiting PreProcessRoute");
    return PassResult::kDone;
  }
  // The route's text is copied as it stands, blank lines and leading tabs too.
  auto output = std::make_unique<BufferedFile>(PipelineBufferSizeFor(file->size()),
                                               BufferedFile::Growth::kGrowing,
                                               BufferedFile::LineBreaks::kAsWritten);
  if (!output->working()) return PassResult::kFailed;
  PassResult result =
      Pass(file.get(), output.get(), run, global.routetype != kRwRoute, name, path, progress).Run();
  file = std::move(output);
  log("exiting PreProcessRoute");
  return result;
}

}  // namespace

bool PreProcessRoute(std::unique_ptr<BufferedFile>& file, ProgressSink* progress,
                     RouteCommandMatcher matcher) {
  PrePassRun run(matcher, global.currentfolder);
  const std::string route = JoinPath(global.currentfolder, global.routefile);
  const std::string path = ResolvePath(route);
  for (int pass = 1;; ++pass) {
    run.pass = pass;
    // After the first pass the text is the route as its #include and #macro expanded it.
    const std::string name = pass == 1 ? route : route + " as its #include and #macro expand it";
    switch (OnePass(file, progress, run, name, path)) {
      case PassResult::kFailed:
        return false;
      case PassResult::kDone:
        return !run.faulty;
      case PassResult::kAgain:
        break;
    }
    if (pass == expansionLimits.preProcessPasses) {
      // A file inserted again names the loop; otherwise the text goes deeper than the bound.
      const int passes = expansionLimits.preProcessPasses;
      if (!run.insertedagain.empty()) {
        ErrorMessage(Format("#include command, still inserting after %d passes: the file includes "
                            "itself, or files include each other.",
                            passes),
                     run.insertedagain);
      } else {
        ErrorMessage(Format("#include command, still inserting after %d passes: included files "
                            "and macros insert one another more than %d deep.",
                            passes, passes),
                     run.lastinsertion);
      }
      return false;
    }
  }
}

}  // namespace korvex
