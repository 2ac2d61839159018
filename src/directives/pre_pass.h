#pragma once

#include <memory>

#include "directives/simulator_constructs.h"

namespace korvex {

class BufferedFile;
class ProgressSink;

// Expands a route in passes: inserts included files, removes notes sections, records and inserts
// macros, carries out $rnd and $sub, and writes every other directive's keyword in the table's
// spelling. It also carries out the simulator's own $Include (a file, or one drawn from a
// weighted list, its track positions shifted by an offset) and $If/$Else/$EndIf, as the
// simulator does, so that the route read afterwards is the one the simulator would read. A pass
// that inserted a file with #include or defined a macro is followed by another one.
//
// Returns false after an error: one that stops the pass (file then holds the text up to it), or
// a fault of the simulator's directives, which is reported with its file and line and leaves the
// rest of the route expanded; also when no output buffer could be made (file untouched). A byte
// order mark at the start of the route stays first; an included file's is not copied. matcher
// must not be null; progress may be.
bool PreProcessRoute(std::unique_ptr<BufferedFile>& file, ProgressSink* progress,
                     RouteCommandMatcher matcher);

}  // namespace korvex
