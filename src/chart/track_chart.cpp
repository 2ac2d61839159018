#include "chart/track_chart.h"

#include <array>
#include <string>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/stack.h"
#include "core/text.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "route/command_ids.h"
#include "route/command_table.h"
#include "route/intermediate.h"
#include "route/route_reader.h"
#include "writer/look_ahead.h"

namespace korvex {

namespace {

// Longest station name kept for the next row.
constexpr int kMaxNoteLength = 510;

// What the chart knows of one rail.
struct ChartRail {
  float x = 0;
  float y = 0;
  int railtype = 0;
  bool active = false;
  bool onpath = false;
  // Named as the continuing rail of a switch pair since the last position line: a later pair
  // that starts from this rail must not take its highlight away.
  bool switchtarget = false;
  int wallstructure = -1;  // -1: no wall
  // -1, 0 or 1 as the route gives it. Only read once a wall (dike) has a structure, and the
  // structure comes after the direction in the command, so the initial value is never shown.
  int walldirection = 0;
  int dikestructure = -1;  // -1: no dike
  int dikedirection = 0;
};

// Station names come from the route and go into the page as text.
void PutEscaped(BufferedFile& out, const std::string& text) {
  for (char c : text) {
    switch (c) {
      case '&':
        out.putstring("&amp;");
        break;
      case '<':
        out.putstring("&lt;");
        break;
      case '>':
        out.putstring("&gt;");
        break;
      case '"':
        out.putstring("&quot;");
        break;
      default:
        out.putchar(c);
    }
  }
}

class TrackChart {
 public:
  explicit TrackChart(BufferedFile& out) : out_(out) {
    rails_[0].active = true;
    rails_[0].onpath = true;
  }

  void WriteHead() {
    out_.putstring("<html><head><style type=text/css>\r\n");
    out_.putstring("table {font-family:arial;font-size:8pt;}\r\n");
    out_.putstring("td.path {background-color:#FFFFDD;}\r\n");
    out_.putstring("</style></head><body><center>");
    out_.putstring("<table cellspacing=2 cellpadding=2 border=2>");
  }

  void WriteTail() { out_.putstring("</table></center></body></html>"); }

  // Takes one line's command: params holds its fields, first on top.
  void Apply(int id, Stack& params) {
    switch (id) {
      case ids::kMetaRecord:
        ApplyMetaRecord(params);
        break;
      case ids::kPosition:
        ApplyPosition(params);
        break;
      case ids::kCarried:
        break;  // the chart shows nothing the command table does not know
      case ids::kTrackRailStart:
      case ids::kTrackRail:
      case ids::kTrackRailEnd:
        ApplyRail(id, params);
        break;
      case ids::kTrackRailType:
        ApplyRailType(params);
        break;
      case ids::kTrackSta:
      case ids::kTrackStation:
        params.PopString(pendingnote_, true, kMaxNoteLength);
        changed_ = true;
        break;
      case ids::kTrackPole:
      case ids::kTrackPoleEnd:
      case ids::kTrackWall:
      case ids::kTrackWallEnd:
      case ids::kTrackDike:
      case ids::kTrackDikeEnd:
        ApplySideStructure(id, params);
        break;
      default:
        break;
    }
  }

 private:
  void ApplyMetaRecord(Stack& params) {
    // A switch pair: the rail a train is on, the rail it can continue along.
    if (params.PopInt(-1, true) == ids::kPathRecord) {
      int from = params.PopInt(-1, true);
      int to = params.PopInt(-1, true);
      if (ids::IsRailIndex(from) && !rails_[from].switchtarget) rails_[from].onpath = false;
      if (ids::IsRailIndex(to)) {
        rails_[to].switchtarget = true;
        rails_[to].onpath = true;
      }
    }
    changed_ = true;
  }

  void ApplyPosition(Stack& params) {
    // A row is written only for a position where a block begins.
    if (changed_ && chartpos_ % ids::kBlockLength == 0) WriteRow();
    for (ChartRail& rail : rails_) rail.switchtarget = false;
    chartpos_ = params.PopInt(0, true);
    changed_ = false;
  }

  void ApplyRail(int id, Stack& params) {
    int index = params.PopInt(-1, true);
    if (!ids::IsRailIndex(index)) return;
    ChartRail& rail = rails_[index];
    if (!params.IsEmpty()) rail.x = params.PopFloat(0, true);
    if (!params.IsEmpty()) rail.y = params.PopFloat(0, true);
    if (!params.IsEmpty()) rail.railtype = params.PopInt(0, true);
    if (id == ids::kTrackRailEnd) {
      rail.active = false;
      rail.onpath = false;
      rail.switchtarget = false;
    } else {
      rail.active = true;
    }
    changed_ = true;
  }

  void ApplyRailType(Stack& params) {
    int index = params.PopInt(-1, true);
    if (ids::IsRailIndex(index) && !params.IsEmpty()) {
      rails_[index].railtype = params.PopInt(0, true);
    }
    changed_ = true;
  }

  void ApplySideStructure(int id, Stack& params) {
    int index = params.PopInt(-1, true);
    if (!ids::IsRailIndex(index)) return;
    ChartRail& rail = rails_[index];
    switch (id) {
      case ids::kTrackWall:
        if (!params.IsEmpty()) rail.walldirection = params.PopInt(0, true);
        if (!params.IsEmpty()) rail.wallstructure = params.PopInt(0, true);
        break;
      case ids::kTrackWallEnd:
        rail.wallstructure = -1;
        break;
      case ids::kTrackDike:
        if (!params.IsEmpty()) rail.dikedirection = params.PopInt(0, true);
        if (!params.IsEmpty()) rail.dikestructure = params.PopInt(0, true);
        break;
      case ids::kTrackDikeEnd:
        rail.dikestructure = -1;
        break;
      default:
        break;  // poles are not shown
    }
    changed_ = true;
  }

  void WriteRow() {
    out_.putstring(Format("<tr><th>%d", chartpos_));
    if (!pendingnote_.empty()) {
      out_.putstring("<br>");
      PutEscaped(out_, pendingnote_);
      pendingnote_.clear();
    }
    out_.putstring("</th>");
    for (int i = 0; i < ids::kRailCount; ++i) WriteRailCells(i, rails_[i]);
    out_.putstring("</tr>");
  }

  // A wall or dike of direction -1 stands on the first side, one of direction 1 on the other, one
  // of direction 0 on both.
  void WriteRailCells(int index, const ChartRail& rail) {
    if (!rail.active) {
      out_.putstring("<td></td><td></td><td></td>");
      return;
    }
    bool wall = rail.wallstructure != -1;
    bool dike = rail.dikestructure != -1;
    out_.putstring("<td>");
    if (wall && rail.walldirection != 1) out_.putstring(Format("> W %d<br>", rail.wallstructure));
    if (dike && rail.dikedirection != 1) out_.putstring(Format("> D %d<br>", rail.dikestructure));
    out_.putstring("</td>");
    out_.putstring(Format("<td%s>Tr #%d, ty:%d, x:%1.1f, y:%1.1f</td>",
                          rail.onpath ? " class=\"path\"" : "", index, rail.railtype,
                          static_cast<double>(rail.x), static_cast<double>(rail.y)));
    out_.putstring("<td>");
    if (dike && rail.dikedirection != -1) out_.putstring(Format("< D %d<br>", rail.dikestructure));
    if (wall && rail.walldirection != -1) out_.putstring(Format("< W %d<br>", rail.wallstructure));
    out_.putstring("</td>");
  }

  BufferedFile& out_;
  std::array<ChartRail, ids::kRailCount> rails_{};
  int chartpos_ = 0;
  bool changed_ = false;
  std::string pendingnote_;
};

}  // namespace

bool Intermediate2Tech(ProgressSink* progress) {
  BufferedFile in(kIntermediateFile, false);
  if (!in.working()) {
    // No page from an earlier run may pass for this route's chart.
    RemoveFile(kChartFile);
    ErrorMessage(kFileNotRead, FullPath(kIntermediateFile));
    return false;
  }
  BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  if (!out.working()) {
    ErrorMessage(kFileNotWritten, FullPath(kChartFile));
    return false;
  }

  PassProgress bar(progress, in.size());
  TrackChart chart(out);
  chart.WriteHead();
  std::string line;
  while (in.getline(line, kIntermediateLineSize, true)) {
    int id = ids::LineId(line);
    // Only meta records, carried commands and command ids 0 to 102 are lines; anything else is
    // skipped unseen.
    if (id != ids::kMetaRecord && (id < ids::kCarried || id >= kCommandCount)) continue;
    Stack params;
    GetParameters(line, &params);
    chart.Apply(id, params);
    bar.Update(in.getpos());
  }
  chart.WriteTail();

  RemoveFile(kChartFile);
  if (!out.flush(kChartFile)) {
    // The page's full path, so that the user learns where it should have gone.
    ErrorMessage(kFileNotWritten, FullPath(kChartFile));
    return false;
  }
  return true;
}

}  // namespace korvex
