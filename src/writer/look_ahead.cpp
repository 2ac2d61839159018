/*
 * Looks ahead in the intermediate route text for commands that belong to the current position.
 * Both searches start at the reading position, stop at the next position command or the end of the
 * input, and then go back to where they began. GetTrk updates a rail's record from them, while
 * GetCmd hands over one command's parameters.
 */
#include "writer/look_ahead.h"

#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex {

namespace {

// Empties the line just read, leaving its line feed; nothing after it moves, so removing the
// lines of a long route costs no more than reading them.
void RemoveLineJustRead(BufferedFile* file) {
  file->lineback();
  file->blankline();
}

}  // namespace

int GetTrk(BufferedFile* file, Track& track, int rail, bool all, bool remove) {
  int start = file->getpos();
  int result = -1;
  std::string line;
  while (file->getline(line, kIntermediateLineSize, true)) {
    int id = ids::LineId(line);
    if (id == ids::kPosition) break;
    if (id < ids::kTrackRailStart || id > ids::kTrackRailType) continue;
    Stack params;
    GetParameters(line, &params);
    if (params.IsEmpty() || params.PopInt(-1, true) != rail) continue;
    // A railstart or rail with only its index gives no position and is passed over; a bare railend
    // still counts.
    if (params.IsEmpty() && id != ids::kTrackRailEnd) continue;
    if (id == ids::kTrackRailType) {
      track.railtype = params.PopInt(track.railtype, true);
    } else {
      // Each omitted field keeps what track holds: after railtype 2;7, the command rail 2;3.5;0.5
      // leaves the rail type at 7.
      track.x = params.PopFloat(track.x, true);
      track.y = params.PopFloat(track.y, true);
      track.railtype = params.PopInt(track.railtype, true);
    }
    result = id;
    if (remove) RemoveLineJustRead(file);
    if (!all && id != ids::kTrackRailType) break;
  }
  // start still fits after removals, because emptied lines keep their length.
  file->setpos(start, 0);
  return result;
}

bool GetCmd(BufferedFile* file, Stack* out, int id, bool all, bool remove, int filter) {
  int start = file->getpos();
  bool found = false;
  Stack collected;
  std::string line;
  while (file->getline(line, kIntermediateLineSize, true)) {
    int lineid = ids::LineId(line);
    if (lineid == ids::kPosition) break;
    if (lineid != id) continue;
    Stack params;
    GetParameters(line, &params);
    // The first parameter is read without being popped, so it is still there in what the caller
    // gets.
    bool matches = filter == -1 || params.PopInt(-1, false) == filter;
    if (matches) {
      // With remove the first match stays; otherwise a later match replaces it, which happens only
      // with all.
      if (!(remove && found)) collected = std::move(params);
      found = true;
    }
    // This also empties lines of this id that filter rejected.
    if (remove) {
      RemoveLineJustRead(file);
    } else if (found && !all) {
      break;
    }
  }
  std::string text;
  // Entries are taken from the bottom, so that pushing them leaves the first parameter on top of
  // out.
  while (!collected.IsEmpty()) {
    collected.PopStringE(text, true, -1);
    out->Push(text);
  }
  file->setpos(start, 0);
  return found;
}

}  // namespace korvex
