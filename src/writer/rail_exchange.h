#pragma once

#include "core/stack.h"
#include "writer/run_state.h"

namespace korvex {

// While the path follows the route's rail curtrk, the output exchanges the indexes 0 and curtrk:
// the index under which the route's rail i is written.
int ExchangeIndex(const RunState& state, int i);

// The handlers of the commands that name a rail. Each rewrites params in place (missing values
// filled with their defaults, numbers in the writer's text forms) and returns whether the
// command is written.

// railstart, rail, railend: the rail record, written at its offset from the rail the path
// follows; the rail the path follows is written where the route's main rail lies.
bool HandleRail(RunState& state, int id, Stack& params);
// railtype.
bool HandleRailType(RunState& state, Stack& params);
// pole, poleend, wall, wallend, dike, dikeend: recorded per rail, written under the exchanged
// index.
bool HandleSideStructure(RunState& state, int id, Stack& params);
// freeobj: under the exchanged index; trains standing on the path are left, removed or
// relocated as altpathtrains says.
bool HandleFreeObj(RunState& state, Stack& params);
// form and crack: the exchanged rail indexes, in ascending order.
bool HandleFormOrCrack(RunState& state, Stack& params);
// doppler: placed relative to the record of rail 0.
bool HandleDoppler(RunState& state, Stack& params);
// The free-object structure definition: file names lower-cased, and an index whose file name
// looks like a train is marked as one.
bool HandleStructureFreeObj(RunState& state, Stack& params);

}  // namespace korvex
