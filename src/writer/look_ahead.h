#pragma once

#include <string>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "route/intermediate.h"
#include "writer/run_state.h"

namespace korvex {

// Reads the position of rail from the lines that follow, up to the next position command (the
// position group), into track. With all false the first railstart, rail or railend command of that
// rail ends the search (railtype commands before it still apply); with all true the last one
// decides. remove deletes every command taken from the input. The reading position is restored.
// Returns the id of the last command taken, or -1 when there was none.
int GetTrk(BufferedFile* file, Track& track, int rail, bool all, bool remove);

// Collects the parameters of a command of the given id from the position group into out (first
// parameter on top). filter -1 matches every such command; otherwise only those whose first
// parameter is filter. Without all or remove the first match is taken; with all the last one;
// with remove the first one, and every command of that id in the group is deleted from the input
// (its line is left empty). The reading position is restored. Returns whether one was found.
bool GetCmd(BufferedFile* file, Stack* out, int id, bool all, bool remove, int filter);

}  // namespace korvex
