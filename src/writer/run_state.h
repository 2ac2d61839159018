#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "route/command_ids.h"

namespace korvex {

// Free-object structure indexes that can be marked as trains.
inline constexpr int kStructureIndexCount = 65536;

// What the route writer knows of one of the route's rails.
struct Track {
  float x = 0;  // lateral offset from the route's main rail, as the route last gave it
  float y = 0;  // height offset
  int railtype = 0;
  bool active = false;     // laid by a railstart or rail command, not ended since
  bool touched = false;    // set or repositioned during the current block
  int wallstructure = -1;  // -1: no wall
  int walldirection = 0;
  int dikestructure = -1;  // -1: no dike
  int dikedirection = 0;
  // Poles keep their values after a poleend, as the simulator does: a later pole command takes
  // the values it omits from them. These are the simulator's values for a rail that never had
  // poles.
  bool poles = false;  // poles stand beside the rail
  int polestructure = 0;
  int poledirection = 0;
  int poleadditional = 0;
  int poleinterval = 50;
};

// The state of one conversion of the intermediate form into the output route, with the two
// buffers it works on: input is the intermediate form being read (look-ahead reads further lines
// and may empty some of them), output the route being written.
struct RunState {
  BufferedFile* input = nullptr;
  BufferedFile* output = nullptr;

  int pos = 0;            // track position of the last position command
  int prevpos = 0;        // the position before pos
  int reached = 0;        // the farthest position read before pos
  int pendingpos = -1;    // target of a position command being split; -1: none
  int curtrk = 0;         // the route's rail the player's path follows now
  int prevtrk = 0;        // the rail the path followed when the current block began
  bool switched = false;  // the path changed rails during the current block
  float turn = 0;         // lateral slope of the path over the current block
  float lastturn = 0;     // and over the previous one
  bool curving = false;   // a straight curve stands in for the route's curve
  int curveradius = 0;    // radius of the last curve command, as the route gives it
  int curvecant = 0;      // cant of the last curve command, after the tilting rule
  int sigdist = 0;        // distance to the next counted signal
  // The current timetable leg: from legstartpos at legstarttime to legendpos legduration later.
  int legstartpos = 0;
  int legstarttime = 0;
  int legendpos = 0;
  int legduration = 0;
  int reftime = -1;       // first timetable time of the run in seconds; -1 until one is met
  int lastpretrain = -1;  // the last preceding-train time written, in seconds; -1: none yet
  // What the names of the route's own files need in front of them (writer/route_files.h).
  std::string routefileprefix;

  std::array<Track, ids::kRailCount> track{};  // the route's rails
  std::vector<bool> trainobject = std::vector<bool>(kStructureIndexCount, false);
  Stack candidates;  // rails the path may change to at the next decision
  Stack markers;     // held-back markers: file, position, distance for each
};

// The path follows the main rail and has not left another rail in this block: the output's
// rails are the route's, and the handlers change nothing that no option changes.
inline bool OnMainPath(const RunState& state) {
  return state.curtrk == 0 && state.prevtrk == 0;
}

}  // namespace korvex
