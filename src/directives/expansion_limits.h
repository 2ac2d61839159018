#pragma once

namespace korvex {

// Bounds on how far directives may expand a route. A repeat section that never reaches its
// #breakrepeat<>, or files that include themselves or each other, would otherwise run without end.

// Repeat sections open inside one another.
inline constexpr int kMaxRepeatDepth = 8;

// Files the simulator's $Include nests inside one another. A file that includes itself, also
// through others, is found before; this bounds a chain of distinct files.
inline constexpr int kMaxIncludeDepth = 32;

struct ExpansionLimits {
  // Jumps back to the start of a repeat section in one interpreter run.
  int repeatJumps = 100000;
  // Characters of repeat sections read again through those jumps in one interpreter run: a long
  // section that repeats without writing anything (its text skipped by a condition) is bounded
  // by this.
  int repeatedText = 64 * 1048576;
  // Passes of the route pre-pass; each pass expands one more level of included files.
  int preProcessPasses = 32;
  // Characters the expanded route may reach through insertions and repetitions (32 times the
  // pipeline buffer, far beyond any real route).
  int expandedTextSize = 32 * 1048576;
};

// The bounds in force. Programs that run the pipeline far slower than usual (the fuzzer, built
// with sanitizers and coverage) lower them, so that reaching a bound stays quick there too.
inline ExpansionLimits expansionLimits;

}  // namespace korvex
