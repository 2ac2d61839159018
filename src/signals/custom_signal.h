#pragma once

#include <string>

namespace korvex {

class BufferedFile;

// Room of the text one template is filled into at first; a longer text makes more room.
inline constexpr int kCustomSignalBufferSize = 4094;
// Marks the next template character as a placeholder code.
inline constexpr char kPlaceholderMark = '\xA7';

// Appends the system's template for one signal (signal true: sigsys.signaldef) or relay
// (sigsys.relaydef) to out: the placeholders are filled in with a, n (none when null), x, y and
// t, then the directives run with the route's user tables, which the template may change.
void InsertCustomSignal(BufferedFile* out, int a, const std::string* n, float x, float y, int t,
                        bool signal);

}  // namespace korvex
