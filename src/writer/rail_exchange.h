#pragma once

#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// While the path follows the route's rail path, the output exchanges the indexes 0 and path:
// the index under which the route's rail i is written.
int ExchangeIndex(int path, int i);
// The same while the path follows state.curtrk.
inline int ExchangeIndex(const RunState& state, int i) {
  return ExchangeIndex(state.curtrk, i);
}

// The handlers of the commands that name a rail. Each records what the simulator holds after the
// command (a value the command omits keeps the one held), rewrites in params only the fields the
// rail exchange changes (every other field keeps the route's text) and returns whether the
// command is written.

// railstart, rail, railend: the rail record; off the main path written at its offset from the
// rail the path follows, and the rail the path follows where the route's main rail lies.
bool HandleRail(RunState& state, int id, Stack& params);
// railtype.
bool HandleRailType(RunState& state, Stack& params);
// pole, poleend, wall, wallend, dike, dikeend: recorded per rail, written under the exchanged
// index; off the main path the end of what the rail does not have is left out.
bool HandleSideStructure(RunState& state, int id, Stack& params);
// freeobj: under the exchanged index; trains standing on the path are left, removed or
// relocated as altpathtrains says.
bool HandleFreeObj(RunState& state, Stack& params);
// form and crack: the exchanged rail indexes, in the route's order; a missing second rail is
// written empty.
bool HandleFormOrCrack(RunState& state, Stack& params);
// doppler: placed relative to the record of rail 0.
bool HandleDoppler(RunState& state, Stack& params);
// The free-object structure definition: an index whose file name looks like a train (in any
// letter case) is marked as one. Written as the route gives it.
bool HandleStructureFreeObj(RunState& state, Stack& params);

}  // namespace korvex
