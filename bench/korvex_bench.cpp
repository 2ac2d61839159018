// Measures the processing run on generated routes of growing size.
//
//   korvex_bench [--quick] [--repeat N]
//
// For CSV, RW and directive routes of about 0.25, 1, 4, 16 and 64 MB (--quick: 0.25 and 1 MB) it
// reports the time of each stage (pre-pass and interpreter, route reading, cleaning, route
// writing, track chart), of the whole run (route file to "kvxtemp.csv"), the peak memory of the
// run and the number of progress updates, and compares them with one plain pass of
// `sed -e 's/a/a/'` over the same file: the whole run and each stage as multiples of that pass,
// each stage's share of the run, the growth of the whole run from 16 to 64 MB (the last two
// sizes) and the peak memory per megabyte of route. Then the goals (the whole run on the 16 MB
// CSV route within 8 times the plain pass, a growth from 16 to 64 MB of at most 4.4 times for
// every kind of route, a peak memory of at most 4 times the route plus 30 MB) with what was
// measured; the cleaning of a side rail that runs beside the main rail for 12,500 and for 50,000
// positions; and long lines of 100 KB, 400 KB and 1.6 MB on which a command opens again and
// again: an RW route's line, and the line a directive route's repeat section writes without a
// line end, of RW commands and of CSV statements.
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

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/route_generator.h"
#include "bench/route_runs.h"

namespace korvex::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kKilobyte = 1024.0;
constexpr int kDefaultRepeats = 5;

// The goals of a run: the whole run on the CSV route of this size within this many plain passes;
// the whole run growing at most this many times from one size to the next, four times as large
// (16 to 64 MB); a peak memory of at most this many times the route's size plus this many
// megabytes.
constexpr double kGoalRouteMegabytes = 16;
constexpr double kGoalTimesSed = 8;
constexpr double kGoalGrowth = 4.4;
constexpr double kGoalPeakPerMegabyte = 4;
constexpr double kGoalPeakBaseMegabytes = 30;

// The lengths of the long lines, in kilobytes.
constexpr double kLongLineKilobytes[] = {100, 400, 1600};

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

constexpr Kind kKinds[] = {
    {RouteKind::kCsv, "csv"}, {RouteKind::kRw, "rw"}, {RouteKind::kDirective, "kvf"}};

using Results = std::map<std::string, std::vector<Measured>>;

// The last two sizes measured of a kind (16 and 64 MB in a full run), when there are two.
struct Step {
  const Measured* from = nullptr;
  const Measured* to = nullptr;

  double Growth() const { return to->t.whole / from->t.whole; }
};

Step LastStep(const std::vector<Measured>& results) {
  if (results.size() < 2) return {};
  return {&results[results.size() - 2], &results.back()};
}

// The CSV route of the goal's size; without it (--quick) the largest one.
const Measured* GoalRoute(const std::vector<Measured>& csv) {
  for (const Measured& m : csv) {
    if (std::fabs(m.megabytes - kGoalRouteMegabytes) < 1) return &m;
  }
  return csv.empty() ? nullptr : &csv.back();
}

// Generates and runs the route of each kind and size, printing a line for each.
void MeasureSizes(const std::string& folder, const std::vector<double>& sizes, int repeats,
                  Results& results, int& failures) {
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
  for (const Kind& k : kKinds) {
    for (double size : sizes) {
      const std::string path = folder + "/route" + RouteExtension(k.kind);
      std::string text = GenerateRoute(k.kind, static_cast<size_t>(size * kMegabyte));
      Measured m;
      m.megabytes = text.size() / kMegabyte;
      if (!WriteFile(path, text)) {
        ++failures;
        return;
      }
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
          "%7.1f %8.1f %7ld\n",
          k.name, m.megabytes, m.t.expand, m.t.read, m.t.clean, m.t.write, m.t.chart, m.t.whole,
          m.sed, m.timesSed, m.t.wholeWall, m.sedWall, m.wallTimesSed, m.PeakMegabytes(),
          m.PeakMegabytes() / m.megabytes, m.t.chartPeakKb / 1024.0, m.t.updates);
      std::fflush(stdout);
      results[k.name].push_back(m);
    }
  }
}

void PrintMultiples(const Results& results) {
  std::printf(
      "\nIn processor time, as multiples of the plain pass over the same file, and each stage's "
      "share of\nthe run (pre-pass, reading, cleaning, writing):\n\n");
  std::printf("%-5s %7s %7s %9s %9s %9s %9s %9s   %s\n", "route", "MB", "whole", "pre-pass",
              "reading", "cleaning", "writing", "chart", "shares");
  for (const auto& [name, measured] : results) {
    for (const Measured& m : measured) {
      std::printf(
          "%-5s %7.2f %7.1f %9.1f %9.1f %9.1f %9.1f %9.1f   %2.0f%% %2.0f%% %2.0f%% %2.0f%%\n",
          name.c_str(), m.megabytes, m.timesSed, m.TimesSed(m.t.expand), m.TimesSed(m.t.read),
          m.TimesSed(m.t.clean), m.TimesSed(m.t.write), m.TimesSed(m.t.chart), m.Share(m.t.expand),
          m.Share(m.t.read), m.Share(m.t.clean), m.Share(m.t.write));
    }
  }
}

void PrintGrowthAndPeaks(const Results& results) {
  std::printf("\n");
  for (const auto& [name, measured] : results) {
    const Step step = LastStep(measured);
    if (!step.to) continue;
    std::printf(
        "%-4s growth of the whole run from %.2f to %.2f MB: %.2f times for %.1f times the size "
        "(wall: %.2f; the plain pass: %.2f)\n",
        name.c_str(), step.from->megabytes, step.to->megabytes, step.Growth(),
        step.to->megabytes / step.from->megabytes, step.to->t.wholeWall / step.from->t.wholeWall,
        step.to->sed / step.from->sed);
  }
  for (const auto& [name, measured] : results) {
    if (measured.empty()) continue;
    const Measured& last = measured.back();
    std::printf("%-4s peak memory at %.2f MB: %.1f MB, %.1f MB per MB of route\n", name.c_str(),
                last.megabytes, last.PeakMegabytes(), last.PeakMegabytes() / last.megabytes);
  }
}

void PrintGoals(const Results& results) {
  std::printf("\nGoals:\n");
  const auto csvRuns = results.find("csv");
  if (const Measured* csv = csvRuns == results.end() ? nullptr : GoalRoute(csvRuns->second)) {
    std::printf(
        "  whole run on the %.2f MB CSV route: %.1f times the plain pass in processor time, %.1f "
        "in wall\n  time (at most %.0f): %s\n",
        csv->megabytes, csv->timesSed, csv->wallTimesSed, kGoalTimesSed,
        Verdict(csv->timesSed <= kGoalTimesSed));
  }
  for (const auto& [name, measured] : results) {
    const Step step = LastStep(measured);
    if (!step.to) continue;
    std::printf("  growth of the %s run from %.2f to %.2f MB: %.2f times (at most %.1f): %s\n",
                name.c_str(), step.from->megabytes, step.to->megabytes, step.Growth(), kGoalGrowth,
                Verdict(step.Growth() <= kGoalGrowth));
  }
  for (const auto& [name, measured] : results) {
    if (measured.empty()) continue;
    const Measured& last = measured.back();
    std::printf(
        "  peak memory of the %s run at %.2f MB: %.1f MB (at most %.0f x %.2f + %.0f = "
        "%.1f MB): %s\n",
        name.c_str(), last.megabytes, last.PeakMegabytes(), kGoalPeakPerMegabyte, last.megabytes,
        kGoalPeakBaseMegabytes, last.PeakLimit(),
        Verdict(last.PeakMegabytes() <= last.PeakLimit()));
  }
}

void MeasureSideRail(const std::string& folder, int repeats, int& failures) {
  std::printf("\n");
  double shortClean = 0;
  for (int positions : {12500, 50000}) {
    const std::string path = folder + "/siderail.csv";
    if (!WriteFile(path, GenerateSideRailRoute(positions))) {
      ++failures;
      return;
    }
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
}

// A long line: what it is, the extension of its route, and the route for a line of about so
// many characters.
struct LongLine {
  const char* name;
  const char* extension;
  std::function<std::string(size_t)> route;
};

void MeasureLongLines(const std::string& folder, int repeats, int& failures) {
  const LongLine lines[] = {
      {"RW line of Station( opened again and again", ".rw", GenerateOpeningCommandsLine},
      {"repeat section writing @Station( (RW)", ".kvf",
       [](size_t bytes) { return GenerateRepeatedLine(RouteKind::kRw, bytes); }},
      {"repeat section writing .sta x; (CSV)", ".kvf",
       [](size_t bytes) { return GenerateRepeatedLine(RouteKind::kCsv, bytes); }},
  };
  std::printf(
      "\nLong lines: the whole run (the route reading in brackets) in ms of processor time, the "
      "median of %d\nruns, on a line of 100 KB, 400 KB and 1.6 MB; growth: from one length to "
      "the next, four times as long.\n\n",
      repeats);
  std::printf("%-44s %16s %16s %16s %7s %7s\n", "line", "100 KB", "400 KB", "1600 KB", "growth",
              "growth");
  for (const LongLine& line : lines) {
    const std::string path = folder + "/longline" + line.extension;
    std::vector<double> wholes;
    std::printf("%-44s", line.name);
    for (double kilobytes : kLongLineKilobytes) {
      RouteRuns runs;
      if (!WriteFile(path, line.route(static_cast<size_t>(kilobytes * kKilobyte))) ||
          !MeasureRoute(path, repeats, false, runs)) {
        std::printf(" %16s", "failed");
        ++failures;
        continue;
      }
      std::printf(" %8.1f (%5.1f)", runs.t.whole, runs.t.read);
      wholes.push_back(runs.t.whole);
    }
    for (size_t i = 1; i < wholes.size(); ++i) std::printf(" %7.2f", wholes[i] / wholes[i - 1]);
    std::printf("\n");
    std::fflush(stdout);
  }
}

int RunAll(bool quick, int repeats) {
  std::string folder = (fs::temp_directory_path() / "korvex-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "korvex_bench: no temporary folder\n");
    return 1;
  }
  std::vector<double> sizes = {0.25, 1, 4, 16, 64};
  if (quick) sizes.resize(2);
  Results results;
  int failures = 0;
  MeasureSizes(folder, sizes, repeats, results, failures);
  PrintMultiples(results);
  PrintGrowthAndPeaks(results);
  PrintGoals(results);
  MeasureSideRail(folder, repeats, failures);
  MeasureLongLines(folder, repeats, failures);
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
