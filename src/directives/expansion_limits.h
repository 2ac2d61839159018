#pragma once

namespace korvex {

// Bounds on how far directives may expand a route. A repeat section that never reaches its
// #breakrepeat<>, or files that include themselves or each other, would otherwise run without end.

// Repeat sections open inside one another.
inline constexpr int kMaxRepeatDepth = 8;
// Jumps back to the start of a repeat section in one interpreter run.
inline constexpr int kMaxRepeatJumps = 100000;
// Passes of the route pre-pass; each pass expands one more level of included files.
inline constexpr int kMaxPreProcessPasses = 32;
// Characters the expanded route may reach through insertions and repetitions (32 times the
// pipeline buffer, far beyond any real route).
inline constexpr int kMaxExpandedTextSize = 32 * 1048576;

}  // namespace korvex
