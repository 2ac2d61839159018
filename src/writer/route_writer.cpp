#include "writer/route_writer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/buffered_file.h"
#include "core/byte_order_mark.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/settings.h"
#include "core/stack.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/command_table.h"
#include "route/intermediate.h"
#include "route/route_reader.h"
#include "writer/alt_paths.h"
#include "writer/look_ahead.h"
#include "writer/path_geometry.h"
#include "writer/rail_exchange.h"
#include "writer/route_files.h"
#include "writer/run_state.h"
#include "writer/signals_writer.h"
#include "writer/station_options.h"

namespace korvex {

namespace {

// A kind that no meta record has: a record without a kind is read as this one.
constexpr int kNoRecord = 4;

bool IsBlockBoundary(int position) {
  return position % ids::kBlockLength == 0;
}

void ReadMetaRecord(RunState& s, Stack& params) {
  switch (params.PopInt(kNoRecord, true)) {
    case ids::kSignalDistanceRecord:
      s.sigdist = params.PopInt(0, true);
      break;
    case ids::kPathRecord: {
      int from = params.PopInt(-1, true);
      int to = params.PopInt(-1, true);
      if (from == s.curtrk) s.candidates.Push(to);
      break;
    }
    case ids::kStationLegRecord:
      s.legstartpos = s.pos;
      s.legstarttime = params.PopInt(0, true);
      s.legendpos = params.PopInt(0, true);
      s.legduration = params.PopInt(0, true);
      break;
    default:
      break;
  }
}

// A statement the command table does not know goes out as the route wrote it: a Track command
// after the others of its line, anything else on a line of its own. No option acts on it.
void WriteCarriedCommand(RunState& s, Stack& params) {
  std::string ns;
  std::string text;
  params.PopString(ns, true, -1);
  params.Pop(true);  // the position, which the line's place gives
  params.PopString(text, true, -1);
  if (ns != SectionNamespace(ids::kTrackSection)) s.output->putstring("\r\n");
  s.output->putstring(RebaseRouteFile(ns, text, s.routefileprefix));
  s.output->putchar(',');
}

void HandlePosition(RunState& s, Stack& params) {
  s.reached = std::max(s.reached, s.pos);
  s.prevpos = s.pos;
  if (s.pendingpos == -1) {
    s.pos = params.PopInt(s.pos, false);
  } else {
    // The second reading of a split position command: its target, not its own value.
    s.pos = s.pendingpos;
    s.pendingpos = -1;
  }
  SplitPositionStep(s);
  // The route's own position keeps its text; a split writes the block boundary before it.
  if (s.pendingpos == -1 && !params.IsEmpty()) return;
  params.MakeEmpty();
  params.Push(s.pos);
}

// Applies the handler of id to the line's parameters; returns whether the line is written.
bool HandleLine(RunState& s, int id, Stack& params) {
  switch (id) {
    case ids::kMetaRecord:
      ReadMetaRecord(s, params);
      return false;
    case ids::kCarried:
      WriteCarriedCommand(s, params);
      return false;
    case ids::kPosition:
      HandlePosition(s, params);
      return true;
    case ids::kRouteSignal:
      return WritesAspectSpeeds();
    case ids::kRouteRunInterval:
      return WritesRunInterval();
    case ids::kTrainFolder:
      HandleTrainFolder(params);
      return true;
    case ids::kStructureFreeObj:
      return HandleStructureFreeObj(s, params);
    case ids::kTrackRailStart:
    case ids::kTrackRail:
    case ids::kTrackRailEnd:
      return HandleRail(s, id, params);
    case ids::kTrackRailType:
      return HandleRailType(s, params);
    case ids::kTrackAccuracy:
      HandleAccuracy(params);
      return true;
    case ids::kTrackCurve:
      return HandleCurve(s, params);
    case ids::kTrackAdhesion:
      HandleAdhesion(params);
      return true;
    case ids::kTrackSignal:
    case ids::kTrackSig:
      return HandleSignal(s, params);
    case ids::kTrackRelay:
      return HandleRelay(s, params);
    case ids::kTrackSta:
      HandleSta(s, params);
      return true;
    case ids::kTrackStation:
      return HandleStation(s, params);
    case ids::kTrackForm:
    case ids::kTrackCrack:
      return HandleFormOrCrack(s, params);
    case ids::kTrackPole:
    case ids::kTrackPoleEnd:
    case ids::kTrackWall:
    case ids::kTrackWallEnd:
    case ids::kTrackDike:
    case ids::kTrackDikeEnd:
      return HandleSideStructure(s, id, params);
    case ids::kTrackMarker:
      return HandleMarker(s, params);
    case ids::kTrackFreeObj:
      return HandleFreeObj(s, params);
    case ids::kTrackDoppler:
      return HandleDoppler(s, params);
    case ids::kTrackPretrain:
      return WritesRoutePretrain();
    case ids::kTrackSigf:
      WritePrecedingTrain(s);
      return true;
    default:
      return true;
  }
}

// One line of the intermediate form, in the order of the conversion's steps.
void ConvertLine(RunState& s, int id, const std::string& line) {
  Stack params;
  GetParameters(line, &params);
  bool written = HandleLine(s, id, params);
  bool position = id == ids::kPosition;
  // A block the route has stepped back to is not completed: in the simulator's order of
  // positions its rails would stand before those the route has laid since.
  if (position && IsBlockBoundary(s.prevpos) && !OnMainPath(s) && s.prevpos >= s.reached) {
    CompleteBlock(s);
  }
  if (position && IsBlockBoundary(s.pos)) {
    // A new block begins.
    for (Track& rail : s.track) rail.touched = false;
    s.prevtrk = s.curtrk;
    s.switched = false;
  }
  if (written) WriteCommand(s.output, id, &params);
  // The switch records stand before the position command of their switch point (and before the
  // section line written for it): the decision follows that position, so that what it writes
  // belongs to it.
  if (position && !s.candidates.IsEmpty() && s.pendingpos == -1) TakePathDecision(s);
  if (position && IsBlockBoundary(s.pos)) WriteBlockGeometry(s);
  if (OnMainPath(s)) {
    s.turn = 0;
    s.lastturn = 0;
  }
}

// What follows the route's last line: the developer id, the preceding train's last entry, the
// markers still held back and a custom system's speeds.
void WriteRouteEnd(RunState& s) {
  WriteValues(s.output, ids::kRouteDeveloperId, kRouteDeveloperId);
  WriteClosingPrecedingTrain(s);
  WriteHeldBackMarkers(s);
  WriteSignalSpeeds(s);
}

// The output route is not written: no room could be had for it, or the file not be written.
void ReportRouteNotWritten() {
  ErrorMessage(kFileNotWritten, global.tempcsv);
}

}  // namespace

bool Intermediate2Route(ProgressSink* progress) {
  log("Intermediate2Route started");
  BufferedFile input(kIntermediateFile, false);
  if (!input.working()) {
    ErrorMessage(kFileNotRead, FullPath(kIntermediateFile));
    return false;
  }
  // The route written is about half as long again as the intermediate text: room for that from
  // the start spares copying the output each time it would double.
  const long long expected = static_cast<long long>(input.size()) * 3 / 2;
  BufferedFile output(
      PipelineBufferSizeFor(static_cast<int>(std::min<long long>(expected, INT_MAX))),
      BufferedFile::Growth::kGrowing);
  if (!output.working()) {
    ReportRouteNotWritten();
    return false;
  }
  // The route's byte order mark stays first, so that the simulator reads the route's encoding.
  output.putstring(FileByteOrderMark(JoinPath(global.currentfolder, global.routefile)));

  RunState s;
  s.input = &input;
  s.output = &output;
  s.routefileprefix =
      RouteFilePrefix(FullPath(global.currentfolder), FolderOfPath(FullPath(global.tempcsv)));
  PassProgress report(progress, input.size());
  log("entering loop");
  std::string line;
  while (input.getline(line, kIntermediateLineSize, true)) {
    int id = ids::LineId(line);
    if (id < ids::kMetaRecord || id > kCommandCount - 1) continue;
    ConvertLine(s, id, line);
    report.Update(input.getpos());
  }
  log("exiting loop");
  WriteRouteEnd(s);

  RemoveFile(global.tempcsv);
  bool written = output.flush(global.tempcsv);
  if (!written) ReportRouteNotWritten();
  log("exiting Intermediate2Route");
  return written;
}

}  // namespace korvex
