/*
 * Compares the name at the head of a statement with the name a CSV pattern stands for. The
 * patterns are cut once, on first use, into word, index flag and sub-command, and kept in a table
 * by command id. FitCsvName cuts the statement into the same pieces on each call and compares them
 * without regard to case.
 */
#include "route/command_names.h"

#include <array>
#include <string>

#include "core/text.h"
#include "route/command_table.h"
#include "route/statement_text.h"

namespace korvex {
namespace {

constexpr std::string_view kLoad = ".load";

// The name a CSV pattern matches, and whether a text follows its index (an object or texture
// file, which the simulator also takes after a ".Load").
struct PatternName {
  std::string word;
  bool indexed = false;
  std::string suffix;
  bool loads = false;
};

// Row 28 gives the word "timetable", indexed, with the suffix ".day.load"; an empty pattern gives
// an empty name.
PatternName NameOfPattern(const char* pattern) {
  PatternName name;
  const char* p = pattern;
  if (*p == '.' || *p == '!') ++p;
  while (*p == kAnySpace) ++p;
  while (IsLetter(*p)) name.word.push_back(*p++);
  while (*p == kAnySpace) ++p;
  if (*p != '(') return name;
  name.indexed = true;
  while (*p != '\0' && *p != ')') ++p;
  if (*p == ')') ++p;
  for (;;) {
    while (*p == kAnySpace) ++p;
    if (*p != '.') break;
    name.suffix.push_back(*p++);
    while (*p == kAnySpace) ++p;
    while (IsLetter(*p)) name.suffix.push_back(*p++);
  }
  // Row 30 has a text ("*") right after its index, so it loads; row 25 has a number ("+") there
  // and does not.
  name.loads = name.suffix.empty() && *p == '*';
  return name;
}

const std::array<PatternName, kCommandCount>& PatternNames() {
  static const std::array<PatternName, kCommandCount> names = [] {
    std::array<PatternName, kCommandCount> all;
    for (int id = 0; id < kCommandCount; ++id)
      all[static_cast<size_t>(id)] = NameOfPattern(csvcom[id]);
    return all;
  }();
  return names;
}

}  // namespace

// The views in the result point into statement, which must outlive them.
CommandName NameOf(std::string_view statement) {
  CommandName name;
  size_t at = 0;
  const size_t size = statement.size();
  if (at < size && statement[at] == '.') ++at;
  while (at < size && IsBlank(statement[at])) ++at;
  const size_t word = at;
  while (at < size && !IsBlank(statement[at]) && statement[at] != '(') ++at;
  name.word = statement.substr(word, at - word);
  size_t open = at;
  while (open < size && IsBlank(statement[open])) ++open;
  if (open >= size || statement[open] != '(') return name;
  name.indexed = true;
  int depth = 0;
  // Counting depth makes "(a(1))" end at its outer parenthesis; if none closes, the suffix stays
  // empty.
  for (at = open; at < size; ++at) {
    if (statement[at] == '(') ++depth;
    if (statement[at] == ')' && --depth == 0) break;
  }
  if (at < size) ++at;
  if (at < size && statement[at] == '.') {
    name.suffixAt = at;
    while (at < size && !IsBlank(statement[at]) && statement[at] != '(') ++at;
    name.suffix = statement.substr(name.suffixAt, at - name.suffixAt);
  }
  return name;
}

NameFit FitCsvName(std::string_view statement, int id) {
  const PatternName& pattern = PatternNames()[static_cast<size_t>(id)];
  const CommandName name = NameOf(statement);
  if (!SameIgnoringCase(name.word, pattern.word) || name.indexed != pattern.indexed) {
    return NameFit::kOther;
  }
  if (SameIgnoringCase(name.suffix, pattern.suffix)) return NameFit::kFits;
  // ".Rail(1).Load x" fits row 30 this way.
  if (pattern.loads && SameIgnoringCase(name.suffix, kLoad)) return NameFit::kFitsWithoutLoad;
  return NameFit::kOther;
}

}  // namespace korvex
