/*
 * Holds the spelling of each directive keyword, placed so that a directive's id is the index of
 * its text.
 */
#include "directives/keyword_table.h"

namespace korvex {

// The order must stay that of KvfCommandId: a keyword inserted here needs its id at the same place
// and a larger kKvfCommandCount. With too few entries the array still compiles, its tail filled
// with null pointers.
const char* const command[kKvfCommandCount] = {
    "version<",
    "notes<>",
    "endnotes<>",
    "playerselectstrain<",
    "selectedtrain<>",
    "if<",
    "elseif<",
    "else<>",
    "endif<>",
    "rnd<",
    "rnd25<",
    "chance<",
    "train<",
    "setvalue<",
    "value<",
    "setword<",
    "word<",
    "include<",
    "dv<",
    "time<",
    "repeat<>",
    "endrepeat<>",
    "breakrepeat<>",
    "definerndset<",
    "rndset<",
    "add<",
    "sub<",
    "mul<",
    "div<",
    "equal<",
    "greater<",
    "less<",
    "not<",
    "definemacro<",
    "endmacro<>",
    "macro<",
    "customfile<",
    "choice<",
    "message<",
    "annmaker<",
    "round<",
    "abs<",
    // Takes no parameters, but the table has always spelled it with the opening bracket alone.
    "continue<",
};

bool KeywordCharMatches(char input, char keyword) {
  return input == keyword || (input == '{' && keyword == '<') || (input == '}' && keyword == '>');
}

}  // namespace korvex
