// Measures the processing run on generated routes of growing size.
//
//   korvex_bench [--quick] [--repeat N]
//
// For CSV, RW and directive routes of about 0.25, 1, 4 and 16 MB (--quick: 0.25 and 1 MB) it
// reports the time of each stage (pre-pass and interpreter, route reading, cleaning, route
// writing, track chart), of the whole run (route file to "kvxtemp.csv"), the peak memory of the
// run and the number of progress updates, and compares them with one plain pass of
// `sed -e 's/a/a/'` over the same file: the whole run and each stage as multiples of that pass,
// each stage's share of the run, the growth of the whole run from 1 to 16 MB and the peak memory
// per megabyte of route. Then the goals (the whole run on the 16 MB CSV route within 10 times the
// plain pass, a growth from 1 to 16 MB of at most 17 times, a peak memory of at most 12 times the
// route plus 30 MB) with what was measured, and the cleaning of a side rail that runs beside the
// main rail for 12,500 and for 50,000 positions.
//
// Times are processor time (user and system) unless they say wall: on a machine shared with other
// work the processor time of a run changes less from one run to the next than its wall time,
// which follows the load. The whole run and the plain pass are also given in wall time. Each
// route is run N times (--repeat, 5 by default), each run right after a plain pass over the same
// file; the tables give the median of each time, and a run's ratio to the plain pass is the
// median of the ratios of each run to the pass just before it, so that a quiet or a busy moment
// does not decide a figure. Each run is a child process of its own (this program started again
// with --stages), so that the peak memory is that route's alone; the highest peak of the runs is
// kept.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "bench/route_generator.h"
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

extern char** environ;

namespace korvex::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr int kDefaultRepeats = 5;

// The goals of a run: the whole run on the largest CSV route within this many plain passes; the
// whole run from 1 to 16 MB growing at most this many times; a peak memory of at most this many
// times the route's size plus this many megabytes.
constexpr double kGoalTimesSed = 10;
constexpr double kGoalGrowth = 17;
constexpr double kGoalPeakPerMegabyte = 12;
constexpr double kGoalPeakBaseMegabytes = 30;

// What one child process measured, in milliseconds of processor time unless said otherwise,
// and kilobytes.
struct StageTimes {
  double expand = 0;  // pre-pass and, for a directive route, the interpreter
  double read = 0;    // the route reader's scan (Route2Intermediate without cleaning, less expand)
  double clean = 0;   // CleanIntFile on the raw form
  double write = 0;   // Intermediate2Route
  double chart = 0;   // Intermediate2Tech
  double whole = 0;   // Route2Intermediate with cleaning, then Intermediate2Route
  double wholeWall = 0;  // the same in wall time
  long peakKb = 0;       // peak resident memory of the whole run
  long chartPeakKb = 0;  // peak resident memory while the chart is written; -1: not measured
  long updates = 0;      // progress updates during the whole run
  long outputBytes = 0;
};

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
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Starts a new peak from the memory in use now.
bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5" << std::flush;
  return static_cast<bool>(clear);
}

// Runs the stages on one route in a fresh working folder and prints what they took.
int RunStages(const std::string& route) {
  std::string work = (fs::temp_directory_path() / "korvex-bench-run-XXXXXX").string();
  if (!mkdtemp(work.data())) return 1;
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
  t.peakKb = PeakKb();
  std::error_code ec;
  t.outputBytes = static_cast<long>(fs::file_size(global.tempcsv, ec));

  bool reset = ResetPeak();
  t.chart = Milliseconds([&] { Intermediate2Tech(&quiet); });
  t.chartPeakKb = reset ? PeakKb() : -1;

  ResetUserVariables();
  t.expand = Milliseconds([&] {
    std::unique_ptr<BufferedFile> text;
    ExpandRoute(route, &quiet, text);
  });
  ResetUserVariables();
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

// Starts program with args, its standard output into output (when given) or /dev/null; returns
// its wall and processor time, or -1 for both when it could not run or failed.
Took RunProgram(const std::vector<std::string>& args, std::string* output) {
  int fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) {
    close(fds[1]);
    if (spawned == 0) {
      char chunk[4096];
      ssize_t n;
      while ((n = read(fds[0], chunk, sizeof chunk)) > 0) output->append(chunk, n);
    }
    close(fds[0]);
  }
  if (spawned != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1e3; };
  return {wall.count(), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

bool MeasureOnce(const std::string& path, StageTimes& t) {
  std::string out;
  if (RunProgram({"/proc/self/exe", "--stages", path}, &out).wall < 0) return false;
  return std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf %lf %ld %ld %ld %ld", &t.expand, &t.read,
                     &t.clean, &t.write, &t.chart, &t.whole, &t.wholeWall, &t.peakKb,
                     &t.chartPeakKb, &t.updates, &t.outputBytes) == 11;
}

// What the runs of one route gave: the median time of each stage over the runs and the highest
// peaks; with plain passes, their median times and the median of the ratios of each run to the
// pass just before it.
struct RouteRuns {
  StageTimes t;
  Took sed;
  double timesSed = 0;
  double wallTimesSed = 0;
};

// Runs the route repeats times; with sed, each run follows a plain pass over the same file, so
// that both see the machine as it is at the time.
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
  result.t = runs.front();
  for (auto field : {&StageTimes::expand, &StageTimes::read, &StageTimes::clean, &StageTimes::write,
                     &StageTimes::chart, &StageTimes::whole, &StageTimes::wholeWall}) {
    result.t.*field = median(runs, [&](const StageTimes& t) { return t.*field; });
  }
  for (const StageTimes& t : runs) {
    result.t.peakKb = std::max(result.t.peakKb, t.peakKb);
    result.t.chartPeakKb = std::max(result.t.chartPeakKb, t.chartPeakKb);
  }
  if (!sed) return true;
  result.sed.cpu = median(passes, [](const Took& p) { return p.cpu; });
  result.sed.wall = median(passes, [](const Took& p) { return p.wall; });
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

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

struct Measured {
  double megabytes = 0;
  double sed = 0;           // processor ms
  double sedWall = 0;       // wall ms
  double timesSed = 0;      // the whole run against the plain pass, in processor time
  double wallTimesSed = 0;  // the same in wall time
  StageTimes t;

  double PeakMegabytes() const { return t.peakKb / 1024.0; }
  double PeakLimit() const { return kGoalPeakPerMegabyte * megabytes + kGoalPeakBaseMegabytes; }
  double TimesSed(double ms) const { return sed > 0 ? ms / sed : 0.0; }
  double Stages() const { return t.expand + t.read + t.clean + t.write; }
  double Share(double ms) const { return Stages() > 0 ? 100 * ms / Stages() : 0.0; }
};

const char* Verdict(bool met) {
  return met ? "met" : "NOT met";
}

struct Kind {
  RouteKind kind;
  const char* name;
};

// The results at about 1 MB and at the largest size, when there are both.
struct Ends {
  const Measured* one = nullptr;
  const Measured* last = nullptr;
};

Ends EndsOf(const std::vector<Measured>& results) {
  Ends ends;
  for (const Measured& m : results) {
    if (m.megabytes >= 0.9 && m.megabytes < 1.5) ends.one = &m;
  }
  if (!results.empty() && &results.back() != ends.one) ends.last = &results.back();
  return ends;
}

int RunAll(bool quick, int repeats) {
  std::string folder = (fs::temp_directory_path() / "korvex-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "korvex_bench: no temporary folder\n");
    return 1;
  }
  std::vector<double> sizes = {0.25, 1, 4, 16, 64};
  if (quick) sizes.resize(2);
  const Kind kinds[] = {
      {RouteKind::kCsv, "csv"}, {RouteKind::kRw, "rw"}, {RouteKind::kDirective, "kvf"}};

  std::printf(
      "Processor time in ms, the median of %d runs; sed: the median of the plain passes of sed -e "
      "'s/a/a/'\nover the same file, one before each run; x sed: the median ratio of a whole run "
      "to the pass before it;\nwall: the same in wall time; peak: the whole run's peak memory; "
      "chart MB: the peak while the chart\nis written; updates: progress updates in the whole "
      "run.\n\n",
      repeats);
  std::printf("%-5s %6s %8s %8s %8s %8s %8s %8s %7s %6s %8s %7s %6s %7s %7s %8s %7s\n", "route",
              "MB", "pre-pass", "reading", "cleaning", "writing", "chart", "whole", "sed", "x sed",
              "wall", "sed", "x sed", "peak MB", "peak/MB", "chart MB", "updates");
  std::map<std::string, std::vector<Measured>> results;
  int failures = 0;
  for (const Kind& k : kinds) {
    for (double size : sizes) {
      std::string path = folder + "/route" + RouteExtension(k.kind);
      std::string text = GenerateRoute(k.kind, static_cast<size_t>(size * kMegabyte));
      Measured m;
      m.megabytes = text.size() / kMegabyte;
      if (!WriteFile(path, text)) return 1;
      text.clear();
      text.shrink_to_fit();
      RouteRuns runs;
      if (!MeasureRoute(path, repeats, true, runs)) {
        std::printf("%-5s %7.2f  the run failed\n", k.name, m.megabytes);
        ++failures;
        continue;
      }
      m.t = runs.t;
      m.sed = runs.sed.cpu;
      m.sedWall = runs.sed.wall;
      m.timesSed = runs.timesSed;
      m.wallTimesSed = runs.wallTimesSed;
      std::printf(
          "%-5s %6.2f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %7.1f %6.1f %8.1f %7.1f %6.1f %7.1f "
          "%7.1f "
          "%8.1f %7ld\n",
          k.name, m.megabytes, m.t.expand, m.t.read, m.t.clean, m.t.write, m.t.chart, m.t.whole,
          m.sed, m.timesSed, m.t.wholeWall, m.sedWall, m.wallTimesSed, m.PeakMegabytes(),
          m.PeakMegabytes() / m.megabytes, m.t.chartPeakKb / 1024.0, m.t.updates);
      std::fflush(stdout);
      results[k.name].push_back(m);
    }
  }

  std::printf(
      "\nIn processor time, as multiples of the plain pass over the same file, and each stage's "
      "share of\nthe run (pre-pass, reading, cleaning, writing):\n\n");
  std::printf("%-5s %7s %7s %9s %9s %9s %9s %9s   %s\n", "route", "MB", "whole", "pre-pass",
              "reading", "cleaning", "writing", "chart", "shares");
  for (const Kind& k : kinds) {
    for (const Measured& m : results[k.name]) {
      std::printf(
          "%-5s %7.2f %7.1f %9.1f %9.1f %9.1f %9.1f %9.1f   %2.0f%% %2.0f%% %2.0f%% %2.0f%%\n",
          k.name, m.megabytes, m.timesSed, m.TimesSed(m.t.expand), m.TimesSed(m.t.read),
          m.TimesSed(m.t.clean), m.TimesSed(m.t.write), m.TimesSed(m.t.chart), m.Share(m.t.expand),
          m.Share(m.t.read), m.Share(m.t.clean), m.Share(m.t.write));
    }
  }

  std::printf("\n");
  for (const Kind& k : kinds) {
    const Ends ends = EndsOf(results[k.name]);
    if (!ends.one || !ends.last) continue;
    std::printf(
        "%-4s growth of the whole run from %.2f to %.2f MB: %.1f times for %.1f times the size "
        "(wall: %.1f; the plain pass: %.1f)\n",
        k.name, ends.one->megabytes, ends.last->megabytes, ends.last->t.whole / ends.one->t.whole,
        ends.last->megabytes / ends.one->megabytes, ends.last->t.wholeWall / ends.one->t.wholeWall,
        ends.last->sed / ends.one->sed);
  }
  for (const Kind& k : kinds) {
    const std::vector<Measured>& r = results[k.name];
    if (r.empty()) continue;
    const Measured& last = r.back();
    std::printf("%-4s peak memory at %.2f MB: %.1f MB, %.1f MB per MB of route\n", k.name,
                last.megabytes, last.PeakMegabytes(), last.PeakMegabytes() / last.megabytes);
  }

  std::printf("\nGoals:\n");
  const std::vector<Measured>& csv = results["csv"];
  if (!csv.empty()) {
    const Measured& last = csv.back();
    std::printf(
        "  whole run on the %.2f MB CSV route: %.1f times the plain pass in processor time, %.1f "
        "in wall\n  time (at most %.0f): %s\n",
        last.megabytes, last.timesSed, last.wallTimesSed, kGoalTimesSed,
        Verdict(last.timesSed <= kGoalTimesSed));
  }
  for (const Kind& k : kinds) {
    const Ends ends = EndsOf(results[k.name]);
    if (!ends.one || !ends.last) continue;
    const double growth = ends.last->t.whole / ends.one->t.whole;
    std::printf("  growth of the %s run from %.2f to %.2f MB: %.1f times (at most %.0f): %s\n",
                k.name, ends.one->megabytes, ends.last->megabytes, growth, kGoalGrowth,
                Verdict(growth <= kGoalGrowth));
  }
  for (const Kind& k : kinds) {
    const std::vector<Measured>& r = results[k.name];
    if (r.empty()) continue;
    const Measured& last = r.back();
    std::printf(
        "  peak memory of the %s run at %.2f MB: %.1f MB (at most %.0f x %.2f + %.0f = "
        "%.1f MB): %s\n",
        k.name, last.megabytes, last.PeakMegabytes(), kGoalPeakPerMegabyte, last.megabytes,
        kGoalPeakBaseMegabytes, last.PeakLimit(),
        Verdict(last.PeakMegabytes() <= last.PeakLimit()));
  }

  std::printf("\n");
  double shortClean = 0;
  for (int positions : {12500, 50000}) {
    std::string path = folder + "/siderail.csv";
    if (!WriteFile(path, GenerateSideRailRoute(positions))) return 1;
    RouteRuns runs;
    if (!MeasureRoute(path, repeats, false, runs)) {
      std::printf("side rail of %d positions: the run failed\n", positions);
      ++failures;
      continue;
    }
    const StageTimes& t = runs.t;
    std::printf("side rail beside the main rail for %d positions: cleaning %.1f ms", positions,
                t.clean);
    if (shortClean > 0)
      std::printf(" (%.1f times the time for 4 times the length)", t.clean / shortClean);
    std::printf(", peak %.1f MB\n", t.peakKb / 1024.0);
    shortClean = t.clean;
  }

  std::error_code ec;
  fs::remove_all(folder, ec);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace korvex::bench

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--stages") == 0) {
    return korvex::bench::RunStages(argv[2]);
  }
  bool quick = false;
  int repeats = korvex::bench::kDefaultRepeats;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc &&
               std::atoi(argv[i + 1]) > 0) {
      repeats = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: korvex_bench [--quick] [--repeat N]\n");
      return 2;
    }
  }
  return korvex::bench::RunAll(quick, repeats);
}
