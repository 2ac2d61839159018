// Compares a processing run from the desktop application with the same run from the command line.
//
//   korvex_desktop_bench [--repeat N] [--megabytes M]
//
// Both run "Process only" (RunProcessing) on one generated CSV route of M MB (4 by default): the
// desktop's way with its progress bar in a shown window (on the offscreen platform unless a
// display is chosen with QT_QPA_PLATFORM), which lets the window repaint at every step; the
// command line's way with its terminal progress bar drawn to a stand-in for the terminal
// (/dev/null). The two take turns N times (5 by default); the medians of processor and wall time
// are printed with the desktop's ratio to the command line and the goal of 1.1.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "bench/route_generator.h"
#include "core/settings.h"
#include "gui/progress_bar.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/progress_sink.h"
#include "platform/random.h"
#include "shell/navigation.h"
#include "shell/processing_run.h"

namespace fs = std::filesystem;
using namespace korvex;

namespace {

constexpr double kGoal = 1.1;

// One processing run with the given progress sink; false when it did not write the route.
bool Run(ProgressSink* progress, bench::Took& took) {
  SeedRandom(1);
  bool done = false;
  took = bench::Measure([&] {
    done = RunProcessing(kChoiceProcessOnly, progress, nullptr) == RunOutcome::kCompleted;
  });
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = 5;
  double megabytes = 4;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--repeat") == 0) repeats = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--megabytes") == 0) megabytes = std::max(0.1, std::atof(argv[i + 1]));
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // As korvex does: numbers in route texts are read and written in the C locale.
  std::setlocale(LC_NUMERIC, "C");

  std::string work = (fs::temp_directory_path() / "korvex-desktop-bench-XXXXXX").string();
  if (!mkdtemp(work.data())) return 1;
  fs::current_path(work);
  const std::string route = JoinPath(work, "bench.csv");
  if (!WriteWholeFile(route, bench::GenerateRoute(bench::RouteKind::kCsv,
                                                  static_cast<size_t>(megabytes * 1048576)))) {
    return 1;
  }
  ResetGlobals();
  global.currentfolder = work;
  global.routefolder = work;
  SelectRouteEntry("bench.csv");
  global.trainname = "benchtrain";
  global.tempcsv = JoinPath(work, kOutputRouteName);

  QWidget window;
  window.resize(640, 460);
  window.show();
  std::FILE* terminal = std::fopen("/dev/null", "w");
  if (terminal == nullptr) return 1;

  std::vector<double> desktopCpu, desktopWall, cliCpu, cliWall;
  bool ok = true;
  for (int i = 0; i < repeats && ok; ++i) {
    bench::Took desktop;
    bench::Took cli;
    {
      ProgressBarSink bar(&window);
      ok = Run(&bar, desktop) && ok;
    }
    {
      TerminalProgressBar bar(terminal);
      ok = Run(&bar, cli) && ok;
    }
    desktopCpu.push_back(desktop.cpu);
    desktopWall.push_back(desktop.wall);
    cliCpu.push_back(cli.cpu);
    cliWall.push_back(cli.wall);
  }
  std::fclose(terminal);
  std::error_code error;
  fs::current_path(fs::temp_directory_path(), error);
  fs::remove_all(work, error);
  if (!ok) {
    std::fprintf(stderr, "a processing run failed\n");
    return 1;
  }

  const double ratioCpu = bench::Median(desktopCpu) / bench::Median(cliCpu);
  const double ratioWall = bench::Median(desktopWall) / bench::Median(cliWall);
  std::printf("Process only on a %.1f MB CSV route, median of %d runs each\n", megabytes, repeats);
  std::printf("%-14s %12s %12s\n", "", "processor ms", "wall ms");
  std::printf("%-14s %12.1f %12.1f\n", "desktop", bench::Median(desktopCpu),
              bench::Median(desktopWall));
  std::printf("%-14s %12.1f %12.1f\n", "command line", bench::Median(cliCpu),
              bench::Median(cliWall));
  std::printf("%-14s %12.3f %12.3f\n", "ratio", ratioCpu, ratioWall);
  std::printf("goal: desktop within %.1f times the command line: %s\n", kGoal,
              ratioCpu <= kGoal && ratioWall <= kGoal ? "met" : "NOT met");
  return 0;
}
