#include "directives/include_list.h"

#include <algorithm>
#include <optional>

#include "core/text.h"
#include "directives/expression_number.h"
#include "platform/random.h"

namespace korvex {
namespace {

// The draws of the random generator: 0 to kRandomRange - 1.
constexpr double kRandomRange = 32768.0;

// A value from 0 up to 1, from two draws with the second as its high part: the high part of the
// first draw after seeding follows the seed closely, so that with it routes started a few
// minutes apart (the clock is the seed) would nearly always choose the same file.
double UniformDraw() {
  const int low = Random();
  const int high = Random();
  return (high * kRandomRange + low) / (kRandomRange * kRandomRange);
}

bool ReadFile(std::string_view item, IncludeChoice& choice, std::string& fault) {
  const size_t colon = item.find(':');
  choice.file = std::string(Trimmed(item.substr(0, colon)));
  if (choice.file.empty()) {
    fault = "no file name";
    return false;
  }
  if (colon == std::string_view::npos) return true;
  const std::string_view offset = item.substr(colon + 1);
  const std::optional<double> metres = ExpressionNumber(offset);
  if (!metres) {
    fault = "the track position offset \"" + std::string(Trimmed(offset)) + "\" is not a number";
    return false;
  }
  choice.offset = *metres;
  return true;
}

bool ReadWeight(std::string_view item, IncludeChoice& choice, std::string& fault) {
  const std::optional<double> weight = ExpressionNumber(item);
  if (!weight || *weight <= 0) {
    fault = "the weight \"" + std::string(Trimmed(item)) + "\" is not a positive number";
    return false;
  }
  choice.weight = *weight;
  return true;
}

}  // namespace

bool ReadIncludeList(std::string_view argument, std::vector<IncludeChoice>& choices,
                     std::string& fault) {
  choices.clear();
  size_t from = 0;
  for (size_t index = 0;; ++index) {
    const size_t cut = std::min(argument.find(';', from), argument.size());
    const std::string_view item = argument.substr(from, cut - from);
    if (index % 2 == 0) {
      choices.emplace_back();
      if (!ReadFile(item, choices.back(), fault)) return false;
    } else if (!ReadWeight(item, choices.back(), fault)) {
      return false;
    }
    if (cut == argument.size()) return true;
    from = cut + 1;
  }
}

size_t ChooseInclude(const std::vector<IncludeChoice>& choices) {
  if (choices.size() < 2) return 0;
  double total = 0;
  for (const IncludeChoice& choice : choices) total += choice.weight;
  const double drawn = UniformDraw() * total;
  double reached = 0;
  for (size_t i = 0; i + 1 < choices.size(); ++i) {
    reached += choices[i].weight;
    if (drawn < reached) return i;
  }
  return choices.size() - 1;
}

}  // namespace korvex
