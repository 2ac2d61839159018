#include "app/cli_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

#include "core/settings.h"
#include "core/text.h"
#include "shell/starting_options.h"
#include "signals/signal_system.h"

namespace korvex {

namespace {

struct Switch {
  const char* name;
  int GlobalSettings::*field;
  const char* help;
};

const Switch kSwitches[] = {
    {"tilting", &GlobalSettings::tilting, "Tilting train"},
    {"sig-distances", &GlobalSettings::sigdistances, "Sig distances"},
    {"track-quality", &GlobalSettings::trackquality, "Randomize track quality"},
    {"station-wait", &GlobalSettings::stationwait, "Randomize min. station wait"},
    {"station-jam", &GlobalSettings::stationjam, "Randomize station jam"},
    {"starter-aspect", &GlobalSettings::starteraspect, "Randomize starter aspect"},
    {"dev-mode", &GlobalSettings::devmode, "Start in developer mode"},
    {"show-errors", &GlobalSettings::showerrors, "Show route errors"},
    {"ease-strictness", &GlobalSettings::easestrict, "Ease strictness"},
};

const std::map<std::string, int> kSignalling{{"none", kSignallingNone},
                                             {"light", kSignallingLight},
                                             {"medium", kSignallingMedium},
                                             {"strong", kSignallingStrong}};
const std::map<std::string, int> kAdhesion{{"none", kAdhesionNone},
                                           {"random", kAdhesionRandom},
                                           {"good", kAdhesionGood},
                                           {"poor", kAdhesionPoor}};
const std::map<std::string, int> kAltPathTrains{
    {"leave", kAltPathLeave}, {"remove", kAltPathRemove}, {"relocate", kAltPathRelocate}};

// The kind of route file by its extension in any letter case.
signed char RouteTypeOf(const std::string& route) {
  std::string extension = AsciiLower(std::filesystem::path(route).extension().string());
  if (extension == ".rw") return kRwRoute;
  if (extension == ".csv") return kCsvRoute;
  if (extension == ".kvf") return kDirectiveRoute;
  return kNoRoute;
}

bool ApplySignalSystem(const std::string& wanted, std::string& reason) {
  if (AsciiLower(wanted) == AsciiLower(kDefaultSignalSystem)) {
    sigsys.name = kDefaultSignalSystem;
    sigsys.customsignals = false;
    return true;
  }
  SignalSystemList installed = FillSignalSystemsList();
  if (std::find(installed.names.begin(), installed.names.end(), wanted) == installed.names.end()) {
    reason = "no installed signal system is called \"" + wanted + "\"";
    return false;
  }
  sigsys.name = wanted;
  sigsys.customsignals = true;
  return true;
}

}  // namespace

int UsageError(const std::string& reason) {
  std::fprintf(stderr, "korvex-cli: %s\nRun 'korvex-cli --help' for usage.\n", reason.c_str());
  return 2;
}

int ParseCli(int argc, char** argv, CliOptions& options) {
  CLI::App app{
      "Builds a clean CSV route from a BVE route (.csv, .rw) or a Korvex directive route (.kvf)\n"
      "with the starting options applied, as the desktop application does after \"Select\".\n"
      "The working folder is the current folder (kvx10_2.cfg, kvx.tmp, log.txt, chart.html).",
      "korvex-cli"};
  app.set_version_flag("--version", std::string("korvex-cli ") + KORVEX_VERSION);
  app.add_option("ROUTE", options.route, "The route file")->required();
  app.add_option("--train", options.train, "The selected train (a folder of the train folder)");
  app.add_flag("--chart", options.chart, "Tech chart: write chart.html instead of the route");
  app.add_flag("--start", options.start, "Start BVE: load the signal system, process, launch");
  app.add_flag("--expand", options.expand,
               "Write the expanded route text (includes, macros, directives, the simulator's "
               "$Include and $If carried out) to standard output and stop");
  app.add_option("--route-folder", options.routeFolder,
                 "The route folder (the output goes to DIR/kvxtemp.csv)");
  app.add_option("--seed", options.seed, "Seed the random generator with N instead of the clock");
  app.add_option("--signalling", options.signalling, "Random signalling")
      ->transform(CLI::CheckedTransformer(kSignalling))
      ->option_text("none|light|medium|strong");
  app.add_option("--adhesion", options.adhesion, "Adhesion")
      ->transform(CLI::CheckedTransformer(kAdhesion))
      ->option_text("none|random|good|poor");
  app.add_option("--alt-path-chance", options.altPathChance,
                 "Chance of an alternative path in percent (clamped to 0..100)");
  app.add_option("--alt-path-trains", options.altPathTrains, "Static trains on alternative paths")
      ->transform(CLI::CheckedTransformer(kAltPathTrains))
      ->option_text("leave|remove|relocate");
  app.add_option("--timetable", options.timetable, "Timetable start")
      ->check([](const std::string& value) -> std::string {
        static const std::regex time("[0-9]{1,2}(\\.[0-9]{1,2})?");
        if (value == "default" || value == "random" || value == "realtime" ||
            std::regex_match(value, time)) {
          return {};
        }
        return "expected default, random, realtime or HH.MM, not " + value;
      })
      ->option_text("default|random|realtime|HH.MM");
  options.switches.assign(std::size(kSwitches), -1);
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    const Switch& s = kSwitches[i];
    app.add_flag_callback(std::string("--") + s.name, [&options, i] { options.switches[i] = 1; },
                          std::string(s.help) + ": on");
    app.add_flag_callback(std::string("--no-") + s.name, [&options, i] { options.switches[i] = 0; },
                          std::string(s.help) + ": off");
  }
  app.add_option("--signal-system", options.signalSystem,
                 "The signal system by name; \"BVE Default\" for none");
  app.add_option("--answer", options.answer, "The answer to every #choice question")
      ->check(CLI::IsMember({"yes", "no"}))
      ->option_text("yes|no");
  app.add_flag("--save", options.save, "Save the resulting settings to kvx10_2.cfg");
  app.add_flag("--quiet", options.quiet, "No progress bar");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(e.what());
  }
  if (options.chart && options.start) return UsageError("--chart and --start exclude each other");
  if (!options.expand && !options.train) return UsageError("--train is required");
  if (RouteTypeOf(options.route) == kNoRoute) {
    return UsageError("not a route file (.csv, .rw or .kvf): " + options.route);
  }
  if (options.altPathChance) *options.altPathChance = std::clamp(*options.altPathChance, 0, 100);
  return -1;
}

bool ApplyCliOptions(const CliOptions& options, std::string& reason) {
  std::filesystem::path route(options.route);
  std::string folder = route.parent_path().string();
  global.currentfolder = folder.empty() ? "." : folder;
  global.routefile = route.filename().string();
  global.routetype = RouteTypeOf(options.route);
  if (options.train) global.trainname = *options.train;
  if (options.routeFolder) {
    global.routefolder = *options.routeFolder;
    global.tempcsv = (std::filesystem::path(global.routefolder) / kOutputRouteName).string();
  }
  if (options.signalling) global.signalling = *options.signalling;
  if (options.adhesion) global.adhesion = *options.adhesion;
  if (options.altPathChance) global.altpathchance = *options.altPathChance;
  if (options.altPathTrains) global.altpathtrains = *options.altPathTrains;
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    if (options.switches[i] >= 0) global.*kSwitches[i].field = options.switches[i];
  }
  if (options.timetable) {
    const std::string& t = *options.timetable;
    int mode = t == "default"    ? kTimetableDefault
               : t == "random"   ? kTimetableRandom
               : t == "realtime" ? kTimetableRealTime
                                 : kTimetableCustom;
    global.timetablemode = mode;
    global.starttime = LeavingStartTime(mode, t, global.starttime);
  }
  if (options.signalSystem) return ApplySignalSystem(*options.signalSystem, reason);
  // As the options dialog takes it over: the stored system when it is installed, else none.
  SignalSystemList installed = FillSignalSystemsList();
  std::string stored = installed.selected >= 0 ? installed.names[installed.selected]
                                               : std::string(kDefaultSignalSystem);
  return ApplySignalSystem(stored, reason);
}

}  // namespace korvex
