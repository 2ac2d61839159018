#pragma once

#include <cstddef>
#include <string_view>

namespace korvex {

// The name a statement gives its command, as the simulator cuts it: the word (after the point a
// statement may begin with), whether an index in parentheses follows it, and the sub-command
// after the index (".Load", ".X", ".Day.Load"), with its point.
struct CommandName {
  std::string_view word;
  bool indexed = false;
  std::string_view suffix;
  size_t suffixAt = 0;  // where the sub-command begins in the statement
};

// The name of the command that statement begins with.
CommandName NameOf(std::string_view statement);

// How the name of a statement fits the command of a CSV pattern.
enum class NameFit {
  kFits,             // the same word, index and sub-command
  kFitsWithoutLoad,  // the same but for a ".Load" sub-command, which this command may go without
  kOther,            // another command that begins like it (".Stop1", ".Background(0).X")
};

// How statement's name fits the name of csv command id (ids::kSignalLoad to kCommandCount - 1).
NameFit FitCsvName(std::string_view statement, int id);

}  // namespace korvex
