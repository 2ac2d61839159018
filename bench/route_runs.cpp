/*
 * Times the stages of a processing run on a route and condenses repeated runs into one result. For
 * each repeat MeasureRoute has MeasureOnce start this program again; the child goes through
 * RunStages and prints one line of eleven numbers, which the parent reads back. The printf in
 * RunStages and the sscanf in MeasureOnce must therefore keep the same fields in the same order.
 * Within the child the stages share the global settings, the current folder and the intermediate
 * file, so their order matters.
 */
#include "bench/route_runs.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/track_chart.h"
#include "core/buffered_file.h"
#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/paths.h"
#include "platform/progress_sink.h"
#include "platform/random.h"
#include "route/route_reader.h"
#include "shell/navigation.h"
#include "transform/cleaning.h"
#include "writer/route_writer.h"

namespace korvex::bench {
namespace {

namespace fs = std::filesystem;

class CountingSink : public ProgressSink {
 public:
  void SetPosition(int) override { ++count; }
  long count = 0;
};

double Milliseconds(const std::function<void()>& work) {
  return Measure(work).cpu;
}

// The peak resident memory of this process in kB. VmHWM belongs to the program image, while
// ru_maxrss carries the parent's peak over into a child started with vfork and exec.
long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The number starts after the 6 characters of the label; atol skips the blanks before it and
    // stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Starts a new peak from the memory in use now.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  // Writing 5 resets the kernel's peak mark. The flush makes the write happen now, so that a
  // refusal shows in the stream state returned below.
  clear << "5" << std::flush;
  return static_cast<bool>(clear);
}

bool MeasureOnce(const std::string& path, StageTimes& t) {
  std::string out;
  if (RunProgram({"/proc/self/exe", "--stages", path}, &out).wall < 0) return false;
  // Fewer than 11 converted values means an incomplete line, which counts as a failed run.
  return std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf %lf %ld %ld %ld %ld", &t.expand, &t.read,
                     &t.clean, &t.write, &t.chart, &t.whole, &t.wholeWall, &t.peakKb,
                     &t.chartPeakKb, &t.updates, &t.outputBytes) == 11;
}

}  // namespace

int RunStages(const std::string& route) {
  std::string work = (fs::temp_directory_path() / "korvex-bench-run-XXXXXX").string();
  if (!mkdtemp(work.data())) return 1;
  // The intermediate file is opened by a bare name and so lands in this folder. A relative route
  // path would also be looked up here from now on.
  fs::current_path(work);

  ResetGlobals();
  global.currentfolder = ParentFolder(route);
  // The route as the route list selects it: its file name and the kind of route it names.
  SelectRouteEntry(fs::path(route).filename().string());
  global.trainname = "benchtrain";
  global.routefolder = work;
  global.tempcsv = JoinPath(work, kOutputRouteName);

  StageTimes t;
  NullProgressSink quiet;
  CountingSink counting;
  ResetUserVariables();
  SeedRandom(1);
  const Took toIntermediate = Measure([&] { Route2Intermediate(route, &counting, CleanIntFile); });
  const Took writing = Measure([&] { Intermediate2Route(&counting); });
  t.write = writing.cpu;
  t.whole = toIntermediate.cpu + writing.cpu;
  t.wholeWall = toIntermediate.wall + writing.wall;
  t.updates = counting.count;
  // Read before the chart and the separate stage passes below, which could raise the peak beyond
  // that of the whole run.
  t.peakKb = PeakKb();
  std::error_code ec;
  t.outputBytes = static_cast<long>(fs::file_size(global.tempcsv, ec));

  bool reset = ResetPeak();
  t.chart = Milliseconds([&] { Intermediate2Tech(&quiet); });
  // Without a reset the mark would still hold the whole run's peak, so -1 is reported instead.
  t.chartPeakKb = reset ? PeakKb() : -1;

  ResetUserVariables();
  t.expand = Milliseconds([&] {
    std::unique_ptr<BufferedFile> text;
    ExpandRoute(route, &quiet, text);
  });
  ResetUserVariables();
  // The reader expands the route itself, so that share is taken off: 120 ms in all with 45 ms of
  // expansion leaves 75 ms. With no cleaning step, this pass also leaves the raw intermediate file
  // that the cleaning below is timed on.
  t.read = Milliseconds([&] { Route2Intermediate(route, &quiet, nullptr); }) - t.expand;
  {
    auto raw = std::make_unique<BufferedFile>(kIntermediateFile, false);
    t.clean = Milliseconds([&] { CleanIntFile(raw, &quiet); });
  }

  fs::current_path(fs::temp_directory_path());
  fs::remove_all(work, ec);

  std::printf("%f %f %f %f %f %f %f %ld %ld %ld %ld\n", t.expand, t.read, t.clean, t.write, t.chart,
              t.whole, t.wholeWall, t.peakKb, t.chartPeakKb, t.updates, t.outputBytes);
  return 0;
}

// Needs repeats of at least 1, since the first run serves as the base of the result. On a failed
// pass or run it returns before result is touched.
bool MeasureRoute(const std::string& path, int repeats, bool sed, RouteRuns& result) {
  std::vector<StageTimes> runs;
  std::vector<Took> passes;
  for (int i = 0; i < repeats; ++i) {
    if (sed) {
      const Took pass = RunProgram({"sed", "-e", "s/a/a/", path}, nullptr);
      if (pass.wall < 0) return false;
      passes.push_back(pass);
    }
    StageTimes t;
    if (!MeasureOnce(path, t)) return false;
    runs.push_back(t);
  }
  auto median = [](const auto& items, auto value) {
    std::vector<double> values;
    for (const auto& item : items) values.push_back(value(item));
    return Median(values);
  };
  // The copy supplies updates and outputBytes, which are not combined over the runs; the times and
  // peaks are replaced below.
  result.t = runs.front();
  for (auto field : {&StageTimes::expand, &StageTimes::read, &StageTimes::clean, &StageTimes::write,
                     &StageTimes::chart, &StageTimes::whole, &StageTimes::wholeWall}) {
    result.t.*field = median(runs, [&](const StageTimes& t) { return t.*field; });
  }
  for (const StageTimes& t : runs) {
    // A chart peak of -1 loses to any measured one and remains only when no run could measure it.
    result.t.peakKb = std::max(result.t.peakKb, t.peakKb);
    result.t.chartPeakKb = std::max(result.t.chartPeakKb, t.chartPeakKb);
  }
  if (!sed) return true;
  result.sed.cpu = median(passes, [](const Took& p) { return p.cpu; });
  result.sed.wall = median(passes, [](const Took& p) { return p.wall; });
  // Pairing matters: runs of 80, 200 and 90 ms after passes of 10, 25 and 10 ms give ratios 8, 8
  // and 9, median 8, while dividing the medians would give 90 / 10 = 9.
  std::vector<double> ratios;
  std::vector<double> wallRatios;
  for (size_t i = 0; i < runs.size(); ++i) {
    ratios.push_back(passes[i].cpu > 0 ? runs[i].whole / passes[i].cpu : 0.0);
    wallRatios.push_back(passes[i].wall > 0 ? runs[i].wholeWall / passes[i].wall : 0.0);
  }
  result.timesSed = Median(ratios);
  result.wallTimesSed = Median(wallRatios);
  return true;
}

}  // namespace korvex::bench
