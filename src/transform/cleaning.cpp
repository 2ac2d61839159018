#include "transform/cleaning.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/bve_time.h"
#include "core/diagnostics.h"
#include "core/pass_progress.h"
#include "core/settings.h"
#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/intermediate.h"
#include "transform/meta_records.h"
#include "transform/path_search.h"
#include "transform/rail_state.h"

namespace korvex {

namespace {

// Lines are read with their line end; a longer line comes in pieces.
constexpr int kLineBufferSize = 65534;

constexpr int kNoSection = 0;

// The With namespace lines are read in: a section of the command table, another namespace that
// the route opened with a carried With header, or none.
struct Namespace {
  int section = kNoSection;
  std::string other;

  bool IsNone() const { return section == kNoSection && other.empty(); }
  bool operator==(const Namespace&) const = default;
};

Namespace NamespaceOf(const std::string& ns) {
  const int section = NamespaceSection(ns);
  return section != kNoSection ? Namespace{section, {}} : Namespace{kNoSection, ns};
}

int LinePosition(const std::string& line) {
  return SaturatingInt(GetCmdParameter(line, 1));
}

bool IsRailCommand(int id) {
  return id >= ids::kTrackRailStart && id <= ids::kTrackRailEnd;
}

// A signal whose fields 3 and 4 are 0 and -1 takes no part in the signal spacing.
bool IsCountedSignal(const std::string& line) {
  return !(SaturatingInt(GetCmdParameter(line, 3)) == 0 &&
           SaturatingInt(GetCmdParameter(line, 4)) == -1);
}

class IntermediateCleaner {
 public:
  IntermediateCleaner(BufferedFile& in, BufferedFile& out, ProgressSink* progress)
      : in(in), out(out), progress(progress, in.size()) {}

  void FirstPass();
  void BetweenPasses();
  void SecondPass();
  bool HasFoundPaths() const { return paths.Count() > 0; }

 private:
  void GatherLine(int id, const std::string& line);
  void RecordStation(const std::string& line);
  void CleanLine(int id, const std::string& line);
  void CleanCarried(const std::string& line);
  void WriteStationLeg(int position);
  void WriteLine(const std::string& line);
  void WriteNamespace(const Namespace& ns);

  BufferedFile& in;
  BufferedFile& out;
  PassProgress progress;

  int previous = 0;           // the last position read
  bool zeroposition = false;  // a position line of 0 was read
  int lastsignal = 0;
  // For each counted signal its distance from the one before (the first from position 0); from
  // the second pass on, the distance to the next one from sigindex on.
  std::vector<int> sigstack;
  size_t sigindex = 0;
  // The recorded stations in route order, and the first one whose leg is not written yet.
  std::vector<int> s_pos;
  std::vector<float> s_arrive;
  std::vector<float> s_depart;
  size_t stationindex = 0;

  RailState rails;
  SwitchPairs pairs;
  FoundPaths paths;
  int pathindex = 0;  // the next found path not yet written

  Namespace current;         // set by the last section header
  Namespace pending;         // the namespace of the next line written
  Namespace emitted;         // the last one written
  std::string lastposition;  // the text of the last position line
};

void IntermediateCleaner::FirstPass() {
  std::string line;
  while (in.getline(line, kLineBufferSize, true)) {
    GatherLine(ids::LineId(line), line);
    progress.Update(in.getpos());
  }
}

void IntermediateCleaner::GatherLine(int id, const std::string& line) {
  if (id == ids::kPosition) {
    const int position = LinePosition(line);
    if (position == 0) zeroposition = true;
    if (position == previous) return;
    rails.SwitchEvaluation(previous, pairs);
    previous = position;
  } else if (id == ids::kTrackSignal || id == ids::kTrackSig) {
    if (!IsCountedSignal(line)) return;
    sigstack.push_back(SaturatingInt(static_cast<double>(previous) - lastsignal));
    lastsignal = previous;
  } else if (IsRailCommand(id)) {
    rails.RailUpdate(id, line);
  } else if (id == ids::kTrackSta || id == ids::kTrackStation) {
    RecordStation(line);
  }
}

// An arrival or departure that is not a time (such as "P", passing) takes the other one; a
// station with neither is not recorded.
void IntermediateCleaner::RecordStation(const std::string& line) {
  float arrive = GetCmdParameter(line, 2);
  float depart = GetCmdParameter(line, 3);
  if (arrive == 0) arrive = depart;
  if (depart == 0) depart = arrive;
  if (arrive == 0 && depart == 0) return;
  s_pos.push_back(previous);
  s_arrive.push_back(arrive);
  s_depart.push_back(depart);
}

void IntermediateCleaner::BetweenPasses() {
  in.setpos(0, 0);
  // The first entry is the distance of the first counted signal from position 0.
  sigindex = sigstack.empty() ? 0 : 1;
  log("searching paths");
  paths = FindPaths(pairs);
  log("search complete");
  previous = -1;
  // Rails and stations before the first position line belong to position 0. When no position
  // line of 0 follows, their records have no line to stand before; they are left out, so that
  // they do not hold back the records behind them. Those of position 0 come first in both lists.
  if (!zeroposition) {
    while (pathindex < paths.Count() && paths.fp_startpos[pathindex] == 0) ++pathindex;
    while (stationindex < s_pos.size() && s_pos[stationindex] == 0) ++stationindex;
  }
}

void IntermediateCleaner::SecondPass() {
  std::string line;
  while (in.getline(line, kLineBufferSize, true)) {
    CleanLine(ids::LineId(line), line);
    progress.Update(in.getpos());
  }
}

void IntermediateCleaner::CleanLine(int id, const std::string& line) {
  if (id >= ids::kFirstSection && id <= ids::kLastSection) {
    current = {id, {}};
    pending = current;
    return;
  }
  if (id >= ids::kFirstPrefix && id <= ids::kLastPrefix) {
    pending = {id - ids::kPrefixToSection, {}};
    return;
  }
  if (id == ids::kRouteDeveloperId) return;
  if (id == ids::kCarried) {
    CleanCarried(line);
    return;
  }
  if (id == ids::kPosition) {
    const int position = LinePosition(line);
    if (position == previous) return;
    GetCmdParameter_privatecall(line, 1, lastposition);
    if (global.showerrors && previous > position) {
      ErrorMessage("Wrong distance order", Format("%d -> %d", previous, position));
    }
    while (pathindex < paths.Count() && paths.fp_startpos[pathindex] == position) {
      WritePathRecord(&out, paths.fp_starttrk[pathindex], paths.fp_alongtrk[pathindex]);
      ++pathindex;
    }
    WriteStationLeg(position);
    previous = position;
  } else if ((id == ids::kTrackSignal || id == ids::kTrackSig) && IsCountedSignal(line)) {
    WriteSignalDistanceRecord(&out, sigindex < sigstack.size() ? sigstack[sigindex++] : 0);
  }
  WriteLine(line);
}

// The leg from the first station not yet written, when it stands at position and another
// station follows it. Of several stations at one position only the last has a leg: the legs
// between them have no length. A leg that runs past midnight takes the day's seconds into its
// duration.
void IntermediateCleaner::WriteStationLeg(int position) {
  size_t next = stationindex + 1;
  if (next >= s_pos.size() || s_pos[stationindex] != position) return;
  while (next + 1 < s_pos.size() && s_pos[next] == position) stationindex = next++;
  const int departure = BVETime2Sec(s_depart[stationindex]);
  int duration = BVETime2Sec(s_arrive[next]) - departure;
  if (duration < 0) duration += kSecondsPerDay;
  WriteStationLegRecord(&out, departure, s_pos[next], duration);
  stationindex = next;
}

// A carried statement is read in its namespace; one that names its namespace itself needs none,
// and a With header opens its namespace for the lines after it.
void IntermediateCleaner::CleanCarried(const std::string& line) {
  const CarriedCommand carried = ReadCarried(line);
  if (!carried.ns.empty()) {
    pending = NamespaceOf(carried.ns);
    WriteLine(line);
    return;
  }
  std::string opened;
  if (OpensNamespace(carried.text, opened)) {
    current = NamespaceOf(opened);
    emitted = current;
  }
  out.putstring(line);
  pending = current;
}

// A namespace prefix moves only the one line behind it into its section; the section of the
// surrounding block is written again before the next line of that block. A line before any
// section needs no section line.
void IntermediateCleaner::WriteLine(const std::string& line) {
  if (!pending.IsNone() && emitted != pending) WriteNamespace(pending);
  out.putstring(line);
  pending = current;
}

// A section line for a section of the table, a carried With header for another namespace.
void IntermediateCleaner::WriteNamespace(const Namespace& ns) {
  if (ns.section != kNoSection) {
    WriteCommand(&out, ns.section, nullptr);
  } else {
    WriteCarried(&out, {}, lastposition, WithHeader(ns.other));
  }
  emitted = ns;
}

}  // namespace

void CleanIntFile(std::unique_ptr<BufferedFile>& fs, ProgressSink* progress) {
  log("CleanIntFile started");
  if (!fs) return;
  auto out = std::make_unique<BufferedFile>(PipelineBufferSizeFor(fs->size()),
                                            BufferedFile::Growth::kGrowing);
  bool found_paths = false;
  {
    IntermediateCleaner cleaner(*fs, *out, progress);
    fs->setread(true);
    fs->setpos(0, 0);
    log("entering loop");
    cleaner.FirstPass();
    cleaner.BetweenPasses();
    cleaner.SecondPass();
    log("ending loop");
    found_paths = cleaner.HasFoundPaths();
  }
  for (const char* released :
       {"del sigstack", "del p_startpos", "del p_starttrk", "del p_alongtrk", "del s_pos",
        "del s_arrive", "del s_depart", "del t_pos", "del t_index", "del t_cmd"}) {
    log(released);
  }
  for (const char* list : {"fp_startpos", "fp_starttrk", "fp_alongtrk"}) {
    log(Format("%s %s", found_paths ? "del" : "skip", list));
  }
  for (const char* released : {"del line", "del params", "del track", "del prevtturn"}) {
    log(released);
  }
  fs = std::move(out);
  log("del fs");
  log("exiting CleanIntFile");
}

}  // namespace korvex
