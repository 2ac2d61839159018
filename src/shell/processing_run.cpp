#include "shell/processing_run.h"

#include <string>
#include <vector>

#include "chart/track_chart.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "route/route_reader.h"
#include "signals/bitmap_swap.h"
#include "signals/signal_system.h"
#include "transform/cleaning.h"
#include "writer/route_writer.h"

namespace korvex {

namespace {

// Starts the simulator on the output route. The command line is also logged as one text.
bool LaunchSimulator(Launcher* launcher) {
  std::string executable = JoinPath(global.bvefolder, global.bveexe);
  std::vector<std::string> args{executable, global.tempcsv};
  std::string commandLine = executable + " \"" + global.tempcsv + "\"";
  if (global.devmode != 0) {
    // The developer identifier that every output route carries.
    args.push_back(std::string("/d=") + kRouteDeveloperId);
    commandLine += std::string(" /d=") + kRouteDeveloperId;
  }
  log(commandLine);
  if (launcher == nullptr || !launcher->Launch(args)) {
    ErrorMessage("Could not start the simulator:", executable);
    return false;
  }
  return true;
}

}  // namespace

void StartUp() {
  SeedRandom(static_cast<unsigned>(NowSeconds()));
  ResetGlobals();
  LoadConfig();
  RestoreDefaultSignals();
}

RunOutcome RunProcessing(int choice, ProgressSink* progress, Launcher* launcher) {
  if (progress != nullptr) progress->SetPosition(0);
  if (choice == kChoiceStartBve) {
    if (!LoadSignalSystem()) return RunOutcome::kFailed;
  } else if (sigsys.customsignals) {
    // Without the exchange: the route written is the one "Start BVE" would launch.
    ReadSignalSystemDefinition();
  }
  std::string route = JoinPath(global.currentfolder, global.routefile);
  RemoveFile(kLogFile);
  // A run's output never depends on the routes processed before it.
  ResetUserVariables();
  bool read = Route2Intermediate(route, progress, CleanIntFile) != 0;
  RemoveFile(global.tempcsv);
  if (!read) return RunOutcome::kFailed;
  bool written =
      choice == kChoiceTechChart ? Intermediate2Tech(progress) : Intermediate2Route(progress);
  if (!written) return RunOutcome::kFailed;
  if (choice != kChoiceStartBve || LaunchSimulator(launcher)) return RunOutcome::kCompleted;
  return RunOutcome::kWritten;
}

}  // namespace korvex
