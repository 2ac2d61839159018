#include "directives/parameter_evaluator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/bve_time.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "directives/directive_lexer.h"
#include "directives/keyword_table.h"
#include "directives/user_tables.h"
#include "platform/random.h"
#include "platform/user_interface.h"

namespace korvex {

namespace {

constexpr const char* kChoiceCaption = "Choice";
constexpr const char* kChoicePrompt =
    "\n\nPress \"Yes\" for the first option, and \"No\" for the second option:";

// Evaluation of one parameter text: the result so far and the text being consumed.
class Evaluation {
 public:
  Evaluation(std::string& out, std::string text, int len)
      : out_(out), text_(std::move(text)), limit_(static_cast<size_t>(len - 1)) {}

  int Run() {
    std::string& bytes = text_.bytes;
    for (size_t i = 0; i < bytes.size(); ++i) {
      char c = bytes[i];
      if (c == kConsumedMark) continue;
      if (out_.size() >= limit_) return 0;
      bytes[i] = kConsumedMark;
      if (c != '#') {
        out_.push_back(c);
        continue;
      }
      if (int result = Directive(GetNextKvfCommand(text_))) return result;
    }
    return 0;
  }

 private:
  // Appends as much of value as there is room for.
  void Append(const std::string& value) {
    out_.append(value, 0, limit_ - std::min(limit_, out_.size()));
  }
  void AppendTruth(bool truth) { Append(truth ? "1" : "0"); }

  std::string Parameter() {
    std::string value;
    GetNextKvfParameter(text_, value, kParameterLength);
    return value;
  }
  double Number() { return TextToDouble(Parameter()); }

  // The value of #rnd: one draw within the two bounds, in either order.
  int64_t RandomInRange() {
    int64_t a = TextToInt(Parameter());
    int64_t b = TextToInt(Parameter());
    int64_t lo = std::min(a, b);
    int64_t hi = std::max(a, b);
    return lo + Random() % (hi - lo + 1);
  }

  static int NotFound(const char* message, const std::string& name) {
    ErrorMessage(message, name);
    return 1;
  }

  // Evaluates the directive whose keyword was just consumed and appends its value. Directives
  // that yield no value leave the consumed mark in the place of their "#".
  int Directive(int id) {
    switch (id) {
      case kKvfSelectedTrain:
        Append(global.trainname);
        break;
      case kKvfRnd:
        Append(FormatInt(static_cast<int>(RandomInRange())));
        break;
      case kKvfRnd25:
        Append(FormatInt(static_cast<int>(RandomInRange() / 25 * 25)));
        break;
      case kKvfChance: {
        int percent = TextToInt(Parameter());
        AppendTruth(Random() % 100 + 1 <= percent);
        break;
      }
      case kKvfTrain:
        AppendTruth(Parameter() == global.trainname);
        break;
      case kKvfValue: {
        std::string name = Parameter();
        const UserValue* entry = FindUserEntry(uservalue, name);
        if (!entry) return NotFound("#value command, value not found.", name);
        Append(FormatKvfReal(entry->value));
        break;
      }
      case kKvfWord: {
        std::string name = Parameter();
        const UserWord* entry = FindUserEntry(userword, name);
        if (!entry) return NotFound("#word command, word not found.", name);
        Append(entry->word);
        break;
      }
      case kKvfDv: {
        std::string name = Parameter();
        double delta = Number();
        const UserValue* entry = FindUserEntry(uservalue, name);
        if (!entry) return NotFound("#dv command, value not found.", name);
        Append(FormatKvfReal(static_cast<double>(entry->value) + delta));
        break;
      }
      case kKvfTime:
        Append(TimeOfDayText());
        break;
      case kKvfRndset: {
        std::string name = Parameter();
        const UserRndset* entry = FindUserEntry(userrndset, name);
        if (!entry) return NotFound("#rndset command, rndset not found.", name);
        int r = Random();
        // A set defined without items yields nothing (there is no item to draw).
        if (entry->count > 0) Append(entry->items[static_cast<size_t>(r % entry->count)]);
        break;
      }
      case kKvfAdd: {
        double a = Number();
        Append(FormatKvfReal(a + Number()));
        break;
      }
      case kKvfSub: {
        double a = Number();
        Append(FormatKvfReal(a - Number()));
        break;
      }
      case kKvfMul: {
        double a = Number();
        Append(FormatKvfReal(a * Number()));
        break;
      }
      case kKvfDiv: {
        double a = Number();
        double b = Number();
        Append(b == 0 ? std::string(kDivisionByZeroText) : FormatKvfReal(a / b));
        break;
      }
      case kKvfEqual: {
        double a = Number();
        AppendTruth(a == Number());
        break;
      }
      case kKvfGreater: {
        double a = Number();
        AppendTruth(a > Number());
        break;
      }
      case kKvfLess: {
        double a = Number();
        AppendTruth(a < Number());
        break;
      }
      case kKvfNot: {
        double a = Number();
        AppendTruth(a != Number());
        break;
      }
      case kKvfChoice:
        AppendTruth(Ui().AskYesNo(kChoiceCaption, Parameter() + kChoicePrompt));
        break;
      case kKvfRound:
        Append(FormatInt(SaturatingInt(Number() + 0.5)));
        break;
      case kKvfAbs:
        Append(FormatKvfReal(std::fabs(Number())));
        break;
      default:
        Append(std::string(1, kConsumedMark));
        break;
    }
    return 0;
  }

  // #time<h,m,s>: the parts are carried into a time of the day, negative ones borrowing from the
  // part above, so that #time<9,-5,0> is 8.5500 and #time<0,0,-1> is 23.5959.
  std::string TimeOfDayText() {
    int64_t h = TextToInt(Parameter());
    int64_t m = TextToInt(Parameter());
    int64_t s = TextToInt(Parameter());
    std::string text;
    Sec2BVETime(text, static_cast<int>((h * 3600 + m * 60 + s) % kSecondsPerDay));
    return text;
  }

  std::string& out_;
  KvfText text_;
  size_t limit_;
};

}  // namespace

std::string FormatKvfReal(double value) {
  // The text is sized to the number, so even the longest "%f" text of a double fits.
  std::string text = FormatFloat(value);
  CropFloat(text);
  return text;
}

int ParseKvfParameter(std::string& out, std::string text, int len) {
  out.clear();
  return Evaluation(out, std::move(text), len).Run();
}

}  // namespace korvex
