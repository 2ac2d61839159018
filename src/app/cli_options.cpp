/*
 * Turns the command line into CliOptions and those into the program's global settings. ParseCli
 * has CLI11 fill the struct and then rejects combinations the parser does not judge;
 * ApplyCliOptions puts route, train and folder straight into global and sends the other dialog
 * settings through the options dialog's form. Both halves share the tables at the top: a switch
 * has the same position in kSwitches and in CliOptions::switches. ApplyCliOptions relies on a
 * route that ParseCli has accepted.
 */
#include "app/cli_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

#include "core/settings.h"
#include "core/text.h"
#include "platform/paths.h"
#include "shell/starting_options.h"

namespace korvex {

namespace {

// An on/off option and the check box of the options dialog it stands for.
struct Switch {
  const char* name;
  int box;
  const char* help;
};

// Each row yields the two flags --name and --no-name. The loops that declare and apply them take
// their bounds from this table, so a new switch needs only a new row.
const Switch kSwitches[] = {
    {"tilting", kTiltingBox, "Tilting train"},
    {"sig-distances", kSigDistancesBox, "Sig distances"},
    {"track-quality", kTrackQualityBox, "Randomize track quality"},
    {"station-wait", kStationWaitBox, "Randomize min. station wait"},
    {"station-jam", kStationJamBox, "Randomize station jam"},
    {"starter-aspect", kStarterAspectBox, "Randomize starter aspect"},
    {"dev-mode", kDevModeBox, "Start in developer mode"},
    {"show-errors", kShowErrorsBox, "Show route errors"},
    {"ease-strictness", kEaseStrictnessBox, "Ease strictness"},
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
// Any other value of --timetable is a custom start time.
const std::map<std::string, int> kTimetables{
    {"default", kTimetableDefault}, {"random", kTimetableRandom}, {"realtime", kTimetableRealTime}};

// The kind of route file by its extension in any letter case.
signed char RouteTypeOf(const std::string& route) {
  // Only the name is examined, the file is not opened: "old.rw/Line.CSV" gives ".csv" and so
  // kCsvRoute, while a name without an extension gives kNoRoute, which ParseCli refuses.
  std::string extension = AsciiLower(std::filesystem::path(route).extension().string());
  if (extension == ".rw") return kRwRoute;
  if (extension == ".csv") return kCsvRoute;
  if (extension == ".kvf") return kDirectiveRoute;
  return kNoRoute;
}

// Selects the signal system called wanted in the form's list: "BVE Default" in any letter case,
// or an installed system by its exact name.
bool SelectSignalSystem(StartingOptionsForm& form, const std::string& wanted, std::string& reason) {
  const bool simulators = SameIgnoringCase(wanted, kDefaultSignalSystem);
  // The list is searched by exact comparison, so "bve default" is first replaced by the constant's
  // own spelling.
  const std::string name = simulators ? kDefaultSignalSystem : wanted;
  auto found = std::find(form.systems.begin(), form.systems.end(), name);
  if (found == form.systems.end()) {
    reason = "no installed signal system is called \"" + wanted + "\"";
    return false;
  }
  form.selected = static_cast<int>(found - form.systems.begin());
  return true;
}

// Sets the command line's options into the options dialog's form, as a user would set them.
bool FillStartingOptions(const CliOptions& options, StartingOptionsForm& form,
                         std::string& reason) {
  // A switch has three states: 1 ticks the box, 0 clears it, and -1 leaves it as the form opened,
  // so an option left out keeps the stored setting.
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    if (options.switches[i] == 1) form.checked.insert(kSwitches[i].box);
    if (options.switches[i] == 0) form.checked.erase(kSwitches[i].box);
  }
  for (const std::optional<int>& button :
       {options.signalling, options.adhesion, options.altPathTrains}) {
    if (button) CheckRadioButton(form, *button);
  }
  if (options.altPathChance) form.chance = std::to_string(*options.altPathChance);
  if (options.timetable) {
    // A value outside the table is a time whose form ParseCli has checked: "7.30" selects the
    // custom button and becomes the start time text, while "random" only selects its button.
    auto named = kTimetables.find(*options.timetable);
    if (named != kTimetables.end()) {
      CheckRadioButton(form, named->second);
    } else {
      CheckRadioButton(form, kTimetableCustom);
      form.starttime = *options.timetable;
    }
  }
  return !options.signalSystem || SelectSignalSystem(form, *options.signalSystem, reason);
}

}  // namespace

// Returns the exit status 2, so that a caller can report and leave in one statement. Standard
// output stays free for the route text of --expand.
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
  // The transformer replaces the word by its table number before CLI11 converts it, so "light"
  // arrives in the int as kSignallingLight; a word outside the table is a parse error.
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
        // The whole value must match: "7" and "07.30" pass, "7:30" does not. An empty result tells
        // CLI11 that the value is accepted; other text becomes the error message.
        static const std::regex time("[0-9]{1,2}(\\.[0-9]{1,2})?");
        if (kTimetables.count(value) != 0 || std::regex_match(value, time)) {
          return {};
        }
        return "expected default, random, realtime or HH.MM, not " + value;
      })
      ->option_text("default|random|realtime|HH.MM");
  // Must come before parsing: the callbacks below write into this vector by index, and -1 has to
  // remain where neither flag is given.
  options.switches.assign(std::size(kSwitches), -1);
  for (size_t i = 0; i < std::size(kSwitches); ++i) {
    const Switch& s = kSwitches[i];
    // i is captured by value because the callback runs during the parse, when the loop variable is
    // gone; options belongs to the caller and outlives app.
    app.add_flag_callback(
        std::string("--") + s.name, [&options, i] { options.switches[i] = 1; },
        std::string(s.help) + ": on");
    app.add_flag_callback(
        std::string("--no-") + s.name, [&options, i] { options.switches[i] = 0; },
        std::string(s.help) + ": off");
  }
  app.add_option("--signal-system", options.signalSystem,
                 "The signal system by name; \"BVE Default\" for none");
  app.add_option("--answer", options.answer, "The answer to every #choice question")
      ->check(CLI::IsMember({"yes", "no"}))
      ->option_text("yes|no");
  app.add_flag("--save", options.save, "Save the resulting settings to kvx10_2.cfg");
  app.add_flag("--quiet", options.quiet, "No progress bar");
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come first; otherwise --help would end as a usage error with status 2.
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
  // Expanding stops once the route text is written, so it is the one mode that works without a
  // train.
  if (!options.expand && !options.train) return UsageError("--train is required");
  if (RouteTypeOf(options.route) == kNoRoute) {
    return UsageError("not a route file (.csv, .rw or .kvf): " + options.route);
  }
  return -1;
}

bool ApplyCliOptions(const CliOptions& options, std::string& reason) {
  std::string folder = FolderOfPath(options.route);
  // With no folder part in the route, "." stands for the current folder.
  global.currentfolder = folder.empty() ? "." : folder;
  global.routefile = NameOfPath(options.route);
  global.routetype = RouteTypeOf(options.route);
  if (options.train) global.trainname = *options.train;
  if (options.routeFolder) {
    global.routefolder = *options.routeFolder;
    // The output path is derived from the route folder, so both must change together.
    global.tempcsv = JoinPath(global.routefolder, kOutputRouteName);
  }
  StartingOptionsForm form = OpenStartingOptions();
  // On failure the form is dropped, but the route, train and folder set above stay in global, so
  // the caller must not go on to process.
  if (!FillStartingOptions(options, form, reason)) return false;
  TakeOverStartingOptions(form);
  return true;
}

}  // namespace korvex
