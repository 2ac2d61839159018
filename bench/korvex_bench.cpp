// Measures the processing run on generated routes of growing size.
//
//   korvex_bench [--quick]
//
// For CSV, RW and directive routes of about 0.25, 1, 4 and 16 MB (--quick: 0.25 and 1 MB) it
// reports the time of each stage (pre-pass and interpreter, route reading, cleaning, route
// writing, track chart), of the whole run (route file to "kvxtemp.csv"), the peak memory of the
// run and the number of progress updates, and compares the whole run with one plain pass of
// `sed -e 's/a/a/'` over the same file. Then the growth of the whole run from 1 to 16 MB, each
// stage's share, and the cleaning of a side rail that runs beside the main rail for 12,500 and
// for 50,000 positions.
//
// Each route is run in a child process of its own (this program started again with --stages), so
// that the peak memory is that route's alone.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
constexpr int kSedRepeats = 3;

// What one child process measured, in milliseconds and kilobytes.
struct StageTimes {
  double expand = 0;  // pre-pass and, for a directive route, the interpreter
  double read = 0;    // the route reader's scan (Route2Intermediate without cleaning, less expand)
  double clean = 0;   // CleanIntFile on the raw form
  double write = 0;   // Intermediate2Route
  double chart = 0;   // Intermediate2Tech
  double whole = 0;   // Route2Intermediate with cleaning, then Intermediate2Route
  long peakKb = 0;    // peak resident memory of the whole run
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
  auto start = std::chrono::steady_clock::now();
  work();
  std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count();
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
  double toIntermediate = Milliseconds([&] { Route2Intermediate(route, &counting, CleanIntFile); });
  t.write = Milliseconds([&] { Intermediate2Route(&counting); });
  t.whole = toIntermediate + t.write;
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

  std::printf("%f %f %f %f %f %f %ld %ld %ld %ld\n", t.expand, t.read, t.clean, t.write, t.chart,
              t.whole, t.peakKb, t.chartPeakKb, t.updates, t.outputBytes);
  return 0;
}

// Starts program with args, its standard output into output (when given) or /dev/null; returns
// the wall time in milliseconds, or -1 when it could not run or failed.
double RunProgram(const std::vector<std::string>& args, std::string* output) {
  int fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    if (pipe(fds) != 0) return -1;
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
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

bool MeasureRoute(const std::string& path, StageTimes& t) {
  std::string out;
  if (RunProgram({"/proc/self/exe", "--stages", path}, &out) < 0) return false;
  return std::sscanf(out.c_str(), "%lf %lf %lf %lf %lf %lf %ld %ld %ld %ld", &t.expand, &t.read,
                     &t.clean, &t.write, &t.chart, &t.whole, &t.peakKb, &t.chartPeakKb, &t.updates,
                     &t.outputBytes) == 10;
}

double MeasureSed(const std::string& path) {
  double best = -1;
  for (int i = 0; i < kSedRepeats; ++i) {
    double took = RunProgram({"sed", "-e", "s/a/a/", path}, nullptr);
    if (took >= 0 && (best < 0 || took < best)) best = took;
  }
  return best;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

struct Measured {
  double megabytes = 0;
  StageTimes t;
};

int RunAll(bool quick) {
  std::string folder = (fs::temp_directory_path() / "korvex-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "korvex_bench: no temporary folder\n");
    return 1;
  }
  std::vector<double> sizes = {0.25, 1, 4, 16};
  if (quick) sizes.resize(2);
  const struct {
    RouteKind kind;
    const char* name;
  } kinds[] = {{RouteKind::kCsv, "csv"}, {RouteKind::kRw, "rw"}, {RouteKind::kDirective, "kvf"}};

  std::printf(
      "Times in ms; x sed: the whole run against one pass of sed -e 's/a/a/' over the same "
      "file;\npeak: the whole run's peak memory; chart MB: the peak while the chart is "
      "written;\nupdates: progress updates in the whole run.\n\n");
  std::printf("%-5s %7s %9s %9s %9s %9s %9s %9s %8s %7s %8s %8s %8s %8s\n", "route", "MB",
              "pre-pass", "reading", "cleaning", "writing", "chart", "whole", "sed", "x sed",
              "peak MB", "peak/MB", "chart MB", "updates");
  std::map<std::string, std::vector<Measured>> results;
  int failures = 0;
  for (const auto& k : kinds) {
    for (double size : sizes) {
      std::string path = folder + "/route" + RouteExtension(k.kind);
      std::string text = GenerateRoute(k.kind, static_cast<size_t>(size * kMegabyte));
      Measured m;
      m.megabytes = text.size() / kMegabyte;
      if (!WriteFile(path, text)) return 1;
      text.clear();
      text.shrink_to_fit();
      double sed = MeasureSed(path);
      if (!MeasureRoute(path, m.t)) {
        std::printf("%-5s %7.2f  the run failed\n", k.name, m.megabytes);
        ++failures;
        continue;
      }
      double peak = m.t.peakKb / 1024.0;
      std::printf(
          "%-5s %7.2f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %8.1f %7.1f %8.1f %8.1f %8.1f %8ld\n",
          k.name, m.megabytes, m.t.expand, m.t.read, m.t.clean, m.t.write, m.t.chart, m.t.whole,
          sed, sed > 0 ? m.t.whole / sed : 0.0, peak, peak / m.megabytes, m.t.chartPeakKb / 1024.0,
          m.t.updates);
      std::fflush(stdout);
      results[k.name].push_back(m);
    }
  }

  std::printf("\n");
  for (const auto& k : kinds) {
    const std::vector<Measured>& r = results[k.name];
    const Measured* one = nullptr;
    for (const Measured& m : r) {
      if (m.megabytes >= 0.9 && m.megabytes < 1.5) one = &m;
    }
    if (r.empty()) continue;
    const Measured& last = r.back();
    if (one && &last != one) {
      std::printf(
          "%-4s growth of the whole run from %.2f to %.2f MB: %.1f times for %.1f times "
          "the size\n",
          k.name, one->megabytes, last.megabytes, last.t.whole / one->t.whole,
          last.megabytes / one->megabytes);
    }
    double stages = last.t.expand + last.t.read + last.t.clean + last.t.write;
    if (stages > 0) {
      std::printf(
          "%-4s shares at %.2f MB: pre-pass %.0f%%, reading %.0f%%, cleaning %.0f%%, "
          "writing %.0f%%\n",
          k.name, last.megabytes, 100 * last.t.expand / stages, 100 * last.t.read / stages,
          100 * last.t.clean / stages, 100 * last.t.write / stages);
    }
  }

  std::printf("\n");
  double shortClean = 0;
  for (int positions : {12500, 50000}) {
    std::string path = folder + "/siderail.csv";
    if (!WriteFile(path, GenerateSideRailRoute(positions))) return 1;
    StageTimes t;
    if (!MeasureRoute(path, t)) {
      std::printf("side rail of %d positions: the run failed\n", positions);
      ++failures;
      continue;
    }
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
  bool quick = argc == 2 && std::strcmp(argv[1], "--quick") == 0;
  if (argc > 1 && !quick) {
    std::fprintf(stderr, "usage: korvex_bench [--quick]\n");
    return 2;
  }
  return korvex::bench::RunAll(quick);
}
