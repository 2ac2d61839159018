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

// The positions that go back which the "Wrong distance order" box lists; the log has them all.
constexpr size_t kListedWrongOrders = 20;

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
  IntermediateCleaner(BufferedFile& in, BufferedFile& out, ProgressSink* progress,
                      const PositionLines& lines)
      : in_(in), out_(out), progress_(progress, in.size()), lines_(lines) {}

  void FirstPass();
  void BetweenPasses();
  void SecondPass();
  void ReportWrongOrder() const;
  bool HasFoundPaths() const { return paths_.Count() > 0; }

 private:
  void GatherLine(int id, const std::string& line);
  void RecordStation(const std::string& line);
  void CleanLine(int id, const std::string& line);
  void CleanCarried(const std::string& line);
  void CheckOrder(int position);
  void WriteStationLeg(int position);
  void WriteLine(const std::string& line);
  void WriteNamespace(const Namespace& ns);

  BufferedFile& in_;
  BufferedFile& out_;
  PassProgress progress_;

  int previous_ = 0;           // the last position read
  bool zeroposition_ = false;  // a position line of 0 was read
  int lastsignal_ = 0;
  // For each counted signal its distance from the one before (the first from position 0); from
  // the second pass on, the distance to the next one from sigindex_ on.
  std::vector<int> sigstack_;
  size_t sigindex_ = 0;
  // The recorded stations in route order, and the first one whose leg is not written yet.
  std::vector<int> s_pos_;
  std::vector<float> s_arrive_;
  std::vector<float> s_depart_;
  size_t stationindex_ = 0;

  RailState rails_;
  SwitchPairs pairs_;
  FoundPaths paths_;
  int pathindex_ = 0;  // the next found path not yet written

  // The route's line of each position line, and how many position lines the second pass has
  // read; the positions that went back, as the message lists them.
  const PositionLines& lines_;
  size_t positionlines_ = 0;
  std::vector<std::string> wrongorder_;

  Namespace current_;         // set by the last section header
  Namespace pending_;         // the namespace of the next line written
  Namespace emitted_;         // the last one written
  std::string lastposition_;  // the text of the last position line
};

void IntermediateCleaner::FirstPass() {
  std::string line;
  while (in_.getline(line, kIntermediateLineSize, true)) {
    GatherLine(ids::LineId(line), line);
    progress_.Update(in_.getpos());
  }
}

void IntermediateCleaner::GatherLine(int id, const std::string& line) {
  if (id == ids::kPosition) {
    const int position = LinePosition(line);
    if (position == 0) zeroposition_ = true;
    if (position == previous_) return;
    rails_.SwitchEvaluation(previous_, pairs_);
    previous_ = position;
  } else if (id == ids::kTrackSignal || id == ids::kTrackSig) {
    if (!IsCountedSignal(line)) return;
    sigstack_.push_back(SaturatingInt(static_cast<double>(previous_) - lastsignal_));
    lastsignal_ = previous_;
  } else if (IsRailCommand(id)) {
    rails_.RailUpdate(id, line);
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
  s_pos_.push_back(previous_);
  s_arrive_.push_back(arrive);
  s_depart_.push_back(depart);
}

void IntermediateCleaner::BetweenPasses() {
  in_.setpos(0, 0);
  // The first entry is the distance of the first counted signal from position 0.
  sigindex_ = sigstack_.empty() ? 0 : 1;
  log("searching paths");
  paths_ = FindPaths(pairs_);
  log("search complete");
  previous_ = -1;
  // Rails and stations before the first position line belong to position 0. When no position
  // line of 0 follows, their records have no line to stand before; they are left out, so that
  // they do not hold back the records behind them. Those of position 0 come first in both lists.
  if (!zeroposition_) {
    while (pathindex_ < paths_.Count() && paths_.fp_startpos[pathindex_] == 0) ++pathindex_;
    while (stationindex_ < s_pos_.size() && s_pos_[stationindex_] == 0) ++stationindex_;
  }
}

void IntermediateCleaner::SecondPass() {
  std::string line;
  while (in_.getline(line, kIntermediateLineSize, true)) {
    CleanLine(ids::LineId(line), line);
    progress_.Update(in_.getpos());
  }
}

void IntermediateCleaner::CleanLine(int id, const std::string& line) {
  if (id >= ids::kFirstSection && id <= ids::kLastSection) {
    current_ = {id, {}};
    pending_ = current_;
    return;
  }
  if (id >= ids::kFirstPrefix && id <= ids::kLastPrefix) {
    pending_ = {id - ids::kPrefixToSection, {}};
    return;
  }
  if (id == ids::kRouteDeveloperId) return;
  if (id == ids::kCarried) {
    CleanCarried(line);
    return;
  }
  if (id == ids::kPosition) {
    const int position = LinePosition(line);
    ++positionlines_;
    if (position == previous_) return;
    CheckOrder(position);
    GetCmdParameter_privatecall(line, 1, lastposition_);
    while (pathindex_ < paths_.Count() && paths_.fp_startpos[pathindex_] == position) {
      WritePathRecord(&out_, paths_.fp_starttrk[pathindex_], paths_.fp_alongtrk[pathindex_]);
      ++pathindex_;
    }
    WriteStationLeg(position);
    previous_ = position;
  } else if ((id == ids::kTrackSignal || id == ids::kTrackSig) && IsCountedSignal(line)) {
    WriteSignalDistanceRecord(&out_, sigindex_ < sigstack_.size() ? sigstack_[sigindex_++] : 0);
  }
  WriteLine(line);
}

// The leg from the first station not yet written, when it stands at position and another
// station follows it. Of several stations at one position only the last has a leg: the legs
// between them have no length. A leg that runs past midnight takes the day's seconds into its
// duration.
void IntermediateCleaner::WriteStationLeg(int position) {
  size_t next = stationindex_ + 1;
  if (next >= s_pos_.size() || s_pos_[stationindex_] != position) return;
  while (next + 1 < s_pos_.size() && s_pos_[next] == position) stationindex_ = next++;
  const int departure = BVETime2Sec(s_depart_[stationindex_]);
  int duration = BVETime2Sec(s_arrive_[next]) - departure;
  if (duration < 0) duration += kSecondsPerDay;
  WriteStationLegRecord(&out_, departure, s_pos_[next], duration);
  stationindex_ = next;
}

// A position before the one read last: the route author finds it by the line it stands on.
void IntermediateCleaner::CheckOrder(int position) {
  if (!global.showerrors || previous_ <= position) return;
  const size_t index = positionlines_ - 1;
  const std::string where = index < lines_.size() ? Format("line %d: ", lines_[index]) : "";
  wrongorder_.push_back(where + Format("%d -> %d", previous_, position));
  log("Wrong distance order: " + wrongorder_.back());
}

// One box for all positions that go back; a long list is cut, the log has every one.
void IntermediateCleaner::ReportWrongOrder() const {
  if (wrongorder_.empty()) return;
  ErrorMessage("Wrong distance order",
               ListedDetail(wrongorder_, kListedWrongOrders, ", listed in log.txt"));
}

// A carried statement is read in its namespace; one that names its namespace itself needs none,
// and a With header opens its namespace for the lines after it.
void IntermediateCleaner::CleanCarried(const std::string& line) {
  const CarriedCommand carried = ReadCarried(line);
  if (!carried.ns.empty()) {
    pending_ = NamespaceOf(carried.ns);
    WriteLine(line);
    return;
  }
  std::string opened;
  if (OpensNamespace(carried.text, opened)) {
    current_ = NamespaceOf(opened);
    emitted_ = current_;
  }
  out_.putstring(line);
  pending_ = current_;
}

// A namespace prefix moves only the one line behind it into its section; the section of the
// surrounding block is written again before the next line of that block. A line before any
// section needs no section line.
void IntermediateCleaner::WriteLine(const std::string& line) {
  if (!pending_.IsNone() && emitted_ != pending_) WriteNamespace(pending_);
  out_.putstring(line);
  pending_ = current_;
}

// A section line for a section of the table, a carried With header for another namespace.
void IntermediateCleaner::WriteNamespace(const Namespace& ns) {
  if (ns.section != kNoSection) {
    WriteCommand(&out_, ns.section, nullptr);
  } else {
    WriteCarried(&out_, {}, lastposition_, WithHeader(ns.other));
  }
  emitted_ = ns;
}

}  // namespace

void CleanIntFile(std::unique_ptr<BufferedFile>& fs, ProgressSink* progress,
                  const PositionLines& lines) {
  log("CleanIntFile started");
  if (!fs) return;
  auto out = std::make_unique<BufferedFile>(PipelineBufferSizeFor(fs->size()),
                                            BufferedFile::Growth::kGrowing);
  bool foundPaths = false;
  {
    IntermediateCleaner cleaner(*fs, *out, progress, lines);
    fs->setread(true);
    fs->setpos(0, 0);
    log("entering loop");
    cleaner.FirstPass();
    cleaner.BetweenPasses();
    cleaner.SecondPass();
    log("ending loop");
    cleaner.ReportWrongOrder();
    foundPaths = cleaner.HasFoundPaths();
  }
  for (const char* released :
       {"del sigstack", "del p_startpos", "del p_starttrk", "del p_alongtrk", "del s_pos",
        "del s_arrive", "del s_depart", "del t_pos", "del t_index", "del t_cmd"}) {
    log(released);
  }
  for (const char* list : {"fp_startpos", "fp_starttrk", "fp_alongtrk"}) {
    log(Format("%s %s", foundPaths ? "del" : "skip", list));
  }
  for (const char* released : {"del line", "del params", "del track", "del prevtturn"}) {
    log(released);
  }
  fs = std::move(out);
  log("del fs");
  log("exiting CleanIntFile");
}

}  // namespace korvex
