#pragma once

#include <memory>
#include <string>

namespace korvex {

class BufferedFile;
class ProgressSink;

// The route reader's command matcher, handed down because the pre-pass lies below the route
// reader: on a match it returns the command id, leaves the position on the construct's last
// character and puts the parameters, ";" between them, into params; otherwise it returns a
// negative value and puts the position back after the character just read.
using RouteCommandMatcher = int (*)(BufferedFile* file, bool csv, std::string& params, int first,
                                    int last);

// The route command ids of the simulator's own constructs the pre-pass carries out.
inline constexpr int kRandomConstructId = 100;       // $rnd(a;b)
inline constexpr int kSubstituteDefinitionId = 101;  // $sub(n)=...,
inline constexpr int kSubstituteUseId = 102;         // $sub(n)
// Substitution value lists, numbered 0 to 31.
inline constexpr int kSubstituteLists = 32;

// Expands a route in passes: inserts included files, removes notes sections, records and inserts
// macros, carries out $rnd and $sub, and writes every other directive's keyword in the table's
// spelling. A pass that inserted a file or defined a macro is followed by another one. Returns
// false after an error (file then holds the text up to it) or when no output buffer could be made
// (file untouched). matcher must not be null; progress may be.
bool PreProcessRoute(std::unique_ptr<BufferedFile>& file, ProgressSink* progress,
                     RouteCommandMatcher matcher);

}  // namespace korvex
