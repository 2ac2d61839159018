#pragma once

#include "writer/run_state.h"

namespace korvex {

// The decision at a place where the path may change rails (the candidates gathered from the
// switch records before the position command just written): one candidate is drawn, and the
// change is kept with altpathchance percent where staying is possible, always where it is not. A
// change ends (where they are laid) and begins the rails concerned in the output and writes the
// walls, dikes and poles that change under the exchanged indexes, ending only those that stand
// there. Two draws when there is a candidate rail, one otherwise.
void TakePathDecision(RunState& state);

// The split of a long position step while the path is off the main rail: a step of more than
// 25 m is cut at a block boundary (the last one before the target while on a side rail, the first
// one after the previous position when coming back), and the position command is read again.
void SplitPositionStep(RunState& state);

// Writes, before the position command that ends a block the path spent off the main rail, the
// rails that were not repositioned during it, and the rail types of the output's main rail and
// of the exchanged rail.
void CompleteBlock(RunState& state);

}  // namespace korvex
