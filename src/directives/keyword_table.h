#pragma once

namespace korvex {

// The directive keywords: what must follow the "#" of each directive, in lower case. An entry
// ending in "<" takes parameters; one ending in "<>" takes none, and the brackets belong to the
// keyword. The index of an entry is the directive's id.
inline constexpr int kKvfCommandCount = 43;
extern const char* const command[kKvfCommandCount];

// The ids, in table order. kKvfNone is the result of a search that found no keyword.
enum KvfCommandId : int {
  kKvfNone = -1,
  kKvfVersion = 0,
  kKvfNotes,
  kKvfEndNotes,
  kKvfPlayerSelectsTrain,
  kKvfSelectedTrain,
  kKvfIf,
  kKvfElseIf,
  kKvfElse,
  kKvfEndIf,
  kKvfRnd,
  kKvfRnd25,
  kKvfChance,
  kKvfTrain,
  kKvfSetValue,
  kKvfValue,
  kKvfSetWord,
  kKvfWord,
  kKvfInclude,
  kKvfDv,
  kKvfTime,
  kKvfRepeat,
  kKvfEndRepeat,
  kKvfBreakRepeat,
  kKvfDefineRndset,
  kKvfRndset,
  kKvfAdd,
  kKvfSub,
  kKvfMul,
  kKvfDiv,
  kKvfEqual,
  kKvfGreater,
  kKvfLess,
  kKvfNot,
  kKvfDefineMacro,
  kKvfEndMacro,
  kKvfMacro,
  kKvfCustomFile,
  kKvfChoice,
  kKvfMessage,
  kKvfAnnMaker,
  kKvfRound,
  kKvfAbs,
  kKvfContinue,
};

// Whether a route character (already in lower case) matches a keyword character: itself, and
// also "{" for "<" and "}" for ">".
inline bool KeywordCharMatches(char input, char keyword) {
  return input == keyword || (input == '{' && keyword == '<') || (input == '}' && keyword == '>');
}

}  // namespace korvex
