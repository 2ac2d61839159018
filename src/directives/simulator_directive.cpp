/*
 * Finds directives by position in a text view, copying and changing nothing. DirectiveAt judges
 * the word and its parentheses but not what stands before the "$"; that is for BeginsExpression to
 * tell, and ExpressionEnd gives where the ignored rest stops. The only state is whether commas
 * separate expressions, so the calls need no order.
 */
#include "directives/simulator_directive.h"

#include <algorithm>

#include "core/text.h"

namespace korvex {
namespace {

struct DirectiveWord {
  std::string_view word;
  SimulatorDirective directive;
};
constexpr DirectiveWord kDirectiveWords[] = {
    {"include", SimulatorDirective::kInclude},
    {"if", SimulatorDirective::kIf},
    {"else", SimulatorDirective::kElse},
    {"endif", SimulatorDirective::kEndIf},
};

// The directive named by word, in any letter case.
SimulatorDirective DirectiveNamed(std::string_view word) {
  for (const DirectiveWord& known : kDirectiveWords) {
    if (SameIgnoringCase(word, known.word)) return known.directive;
  }
  return SimulatorDirective::kNone;
}

}  // namespace

SimulatorDirective DirectiveSyntax::DirectiveAt(std::string_view text, size_t dollar,
                                                size_t& argument, size_t& close) const {
  size_t at = dollar + 1;
  while (at < text.size() && IsLetter(text[at])) ++at;
  // The whole run of letters is compared, so "$Iffy(1)" does not pass for "$If".
  const SimulatorDirective directive = DirectiveNamed(text.substr(dollar + 1, at - dollar - 1));
  if (directive == SimulatorDirective::kNone) return directive;
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at == text.size() || text[at] != '(') return SimulatorDirective::kNone;
  // Set before the closing parenthesis is found, so argument and close mean something only when a
  // directive is returned.
  argument = at + 1;
  int depth = 1;
  // In "($Rnd(0;1))" the depth goes 1, 2, 1, 0 and the last ")" closes. A separator ends the
  // search even inside parentheses.
  for (at = argument; at < text.size() && !EndsExpression(text[at]); ++at) {
    if (text[at] == '(') {
      ++depth;
    } else if (text[at] == ')' && --depth == 0) {
      close = at;
      return directive;
    }
  }
  return SimulatorDirective::kNone;
}

bool DirectiveSyntax::BeginsExpression(std::string_view text, size_t at, size_t from) const {
  while (at > from && IsBlank(text[at - 1])) --at;
  return at <= from || EndsExpression(text[at - 1]);
}

size_t DirectiveSyntax::ExpressionEnd(std::string_view text, size_t at) const {
  // Without a separator the search gives npos, the largest size_t, which min turns into the text's
  // length.
  return std::min(text.find_first_of(Separators(), at), text.size());
}

}  // namespace korvex
