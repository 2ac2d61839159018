#include "directives/interpreter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/text.h"
#include "directives/directive_lexer.h"
#include "directives/expansion_limits.h"
#include "directives/keyword_table.h"
#include "directives/parameter_evaluator.h"
#include "directives/plain_text.h"
#include "directives/user_tables.h"

namespace korvex {

namespace {

// The item that closes a list of random-set items given one per line; it is no item itself.
constexpr const char* kEndListing = "endlisting";

// An #endrepeat<> that closes no repeat section.
constexpr const char* kExcessEndRepeats =
    "#endrepeat command, excess endrepeats compared to repeat section starters.";

bool IsClosingTerminator(int c) {
  return c == '>' || c == '}';
}

class Interpreter {
 public:
  Interpreter(BufferedFile* in, BufferedFile* out) : in_(in), out_(out) {}

  void Run(ProgressSink* progress) {
    RepeatedErrorsShownOnce once;
    in_->setread(true);
    in_->setpos(0, 0);
    out_->setread(false);
    log("started ProcessKVF_simple");
    PassProgress bar(progress, in_->size());
    log("entering loop");
    while (!stopped_) {
      if (CopyPlainText(in_, skipping_ ? nullptr : out_, bar, "#")) continue;
      int c = in_->getchar();
      if (c == kEndOfText) break;
      if (c == '#') {
        AtDirective(GetNextKvfCommand(in_, kKvfNone, false));
      } else if (!skipping_) {
        out_->putchar(static_cast<char>(c));
      }
      bar.Update(in_->getpos());
    }
    log("exiting ProcessKVF_simple");
  }

 private:
  void AtDirective(int id) {
    if (skipping_) {
      WhileSkipping(id);
      if (skipping_) return;
    }
    Execute(id);
  }

  // Skipped text ends at the #elseif, #else or #endif of the block where skipping began.
  void WhileSkipping(int id) {
    switch (id) {
      case kKvfIf:
        ++level_;
        break;
      case kKvfElseIf:
      case kKvfElse:
        if (!taken_ && level_ - 1 == skiplevel_) skipping_ = false;
        break;
      case kKvfEndIf:
        if (level_ - 1 == skiplevel_) skipping_ = false;
        --level_;
        break;
      default:
        break;
    }
  }

  void Execute(int id) {
    switch (id) {
      case kKvfNone:
        out_->putchar('#');
        break;
      case kKvfVersion:
      case kKvfPlayerSelectsTrain:
        DropParameters(1);
        break;
      case kKvfIf:
        Branch(Condition());
        break;
      case kKvfElseIf: {
        bool condition = Condition();  // read even when a branch was already taken
        if (taken_) {
          SkipRest();
          ++level_;
        } else {
          Branch(condition);
        }
        break;
      }
      case kKvfElse:
        if (taken_) SkipRest();
        ++level_;
        break;
      case kKvfEndIf:
        --level_;
        taken_ = true;
        break;
      case kKvfSetValue:
        SetValue();
        break;
      case kKvfSetWord:
        SetWord();
        break;
      case kKvfDefineRndset:
        DefineRndset();
        break;
      case kKvfRepeat:
        OpenRepeat();
        break;
      case kKvfEndRepeat:
      case kKvfContinue:
        RepeatAgain();
        break;
      case kKvfBreakRepeat:
        BreakRepeat();
        break;
      case kKvfCustomFile:
      case kKvfMessage:
        DropParameters(2);
        break;
      case kKvfAnnMaker:
        DropParameters(6);
        break;
      default:
        WholeDirective(id);
        break;
    }
  }

  std::string Parameter() {
    std::string value;
    GetNextKvfParameter(in_, value, kParameterLength);
    return value;
  }
  void DropParameters(int count) {
    for (int i = 0; i < count; ++i) Parameter();
  }
  bool Condition() { return TextToInt(Parameter()) != 0; }

  // #if, and an #elseif while no branch is taken: the branch is taken or skipped.
  void Branch(bool condition) {
    if (condition) {
      taken_ = true;
    } else {
      SkipRest();
      taken_ = false;
    }
    ++level_;
  }
  void SkipRest() {
    skiplevel_ = level_;
    skipping_ = true;
  }

  void Fail(const char* message) {
    ErrorMessage(message);
    stopped_ = true;
  }
  void Fail(const char* message, const std::string& detail) {
    ErrorMessage(message, detail);
    stopped_ = true;
  }

  // Reads a name and finds or takes its entry; null (after the message) when it cannot.
  template <class Entry>
  Entry* Define(UserTable<Entry>& table, const char* toolong, const char* full) {
    std::string name = Parameter();
    if (name.size() > kMaxUserNameLength) {
      Fail(toolong, name);
      return nullptr;
    }
    Entry* entry = DefineUserEntry(table, name);
    if (!entry) Fail(full, name);
    return entry;
  }

  void SetValue() {
    UserValue* entry =
        Define(uservalue, "#setvalue command, too long name.",
               "#setvalue command, no value with specified name and all values already used.");
    if (entry) entry->value = static_cast<float>(TextToDouble(Parameter()));
  }

  void SetWord() {
    UserWord* entry =
        Define(userword, "#setword command, too long name.",
               "#setword command, no word with specified name and all words already used.");
    if (entry) GetNextKvfParameter(in_, entry->word, kUserWordLength);
  }

  // Items follow the name until one ends with the closing bracket (or the text ends); a final
  // "endlisting" closes a list written one item per line.
  void DefineRndset() {
    UserRndset* entry = Define(
        userrndset, "#definerndset command, too long name.",
        "#definerndset command, no rndset with specified name and all rndsets already used.");
    if (!entry) return;
    size_t count = 0;
    for (;;) {
      std::string item;
      int end = GetNextKvfParameter(in_, item, kParameterLength);
      if (count == kMaxRndsetItems) break;
      bool closing = IsClosingTerminator(end);
      if (!(closing && item == kEndListing)) {
        entry->items[count++] = item.substr(0, kMaxRndsetItemLength);
      }
      if (closing || end == kEndOfText) break;
    }
    entry->count = static_cast<int>(count);
  }

  void OpenRepeat() {
    if (depth_ == kMaxRepeatDepth) {
      Fail("#repeat command, too many other repeat sections inside a repeat section.");
      return;
    }
    // The section starts again at the "#" of this directive.
    repeats_[static_cast<size_t>(depth_++)] =
        in_->getpos() - static_cast<int>(std::strlen(command[kKvfRepeat])) - 1;
  }

  void RepeatAgain() {
    if (--depth_ < 0) {
      Fail(kExcessEndRepeats);
      return;
    }
    const ExpansionLimits& limits = expansionLimits;
    const int start = repeats_[static_cast<size_t>(depth_)];
    repeated_ += in_->getpos() - start;
    if (++jumps_ > limits.repeatJumps) {
      Fail("#repeat command, too many repetitions: a repeat section has not reached its "
           "#breakrepeat<> within the bound.",
           Format("More than %d repetitions.", limits.repeatJumps));
      return;
    }
    if (repeated_ > limits.repeatedText) {
      Fail("#repeat command, too much text read again: a repeat section has not reached its "
           "#breakrepeat<> within the bound.",
           Format("More than %d characters.", limits.repeatedText));
      return;
    }
    if (out_->size() > limits.expandedTextSize) {
      Fail("#repeat command, too much text repeated: a repeat section has not reached its "
           "#breakrepeat<> within the bound.",
           Format("More than %d characters.", limits.expandedTextSize));
      return;
    }
    in_->setpos(start, 0);
  }

  // Passes over the text up to the #endrepeat<> of the innermost section, repeat pairs inside it
  // whole, and goes on after it. Outside any section it passes over the text up to the next
  // #endrepeat<> all the same, and no section is left open.
  void BreakRepeat() {
    int nested = 0;
    for (int c = in_->getchar(); c != kEndOfText; c = in_->getchar()) {
      if (c != '#') continue;
      int id = GetNextKvfCommand(in_, kKvfNone, true);
      if (id == kKvfRepeat) {
        ++nested;
      } else if (id == kKvfEndRepeat && nested-- == 0) {
        break;
      }
    }
    if (depth_ > 0) --depth_;
  }

  // An expression directive (or any other) in the route is rebuilt in the table's spelling and
  // replaced by its value.
  void WholeDirective(int id) {
    std::string text = std::string("#") + command[id];
    if (id != kKvfSelectedTrain) {
      std::string raw;
      GetAllKvfParameters(in_, raw, kWholeDirectiveLength);
      text += raw;
      text += '>';
    }
    std::string result;
    ParseKvfParameter(result, std::move(text), kWholeDirectiveLength);
    out_->putstring(result);
  }

  BufferedFile* in_;
  BufferedFile* out_;
  int level_ = 0;
  int skiplevel_ = 0;
  bool skipping_ = false;
  bool taken_ = false;
  bool stopped_ = false;
  std::array<int, kMaxRepeatDepth> repeats_{};
  int depth_ = 0;
  int jumps_ = 0;
  long long repeated_ = 0;  // characters of sections read again
};

}  // namespace

void ProcessKVF(std::unique_ptr<BufferedFile>& file, ProgressSink* progress) {
  log("ProcessKVF started");
  ResetUserVariables();
  auto output = std::make_unique<BufferedFile>(PipelineBufferSizeFor(file->size()),
                                               BufferedFile::Growth::kGrowing);
  if (!output->working()) return;
  log("calling ProcessKVF_simple");
  ProcessKVF_simple(file.get(), output.get(), progress);
  file = std::move(output);
  log("exiting ProcessKVF");
}

void ProcessKVF_simple(BufferedFile* in, BufferedFile* out, ProgressSink* progress) {
  Interpreter(in, out).Run(progress);
}

}  // namespace korvex
