/*
 * Prepares the program's state at the start and takes the selected route through a processing run.
 * The stages pass their work on through shared state, not arguments, so their order matters:
 * signals are read before the route, and a writer runs only after the route was read.
 */
#include "shell/processing_run.h"

#include <string>

#include "chart/track_chart.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "directives/user_tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "route/route_reader.h"
#include "shell/simulator_launch.h"
#include "signals/bitmap_swap.h"
#include "signals/signal_system.h"
#include "transform/cleaning.h"
#include "writer/route_writer.h"

namespace korvex {

void StartUp() {
  SeedRandom(static_cast<unsigned>(NowSeconds()));
  // Resetting after LoadConfig() would wipe the loaded settings.
  ResetGlobals();
  LoadConfig();
  RestoreDefaultSignals();
}

bool RunProcessing(int choice, ProgressSink* progress, Launcher* launcher) {
  if (progress != nullptr) progress->SetPosition(0);
  if (choice == kChoiceStartBve) {
    LoadSignalSystem();
  } else if (sigsys.customsignals) {
    // Without the exchange: the route written is the one "Start BVE" would launch.
    ReadSignalSystemDefinition();
  }
  std::string route = JoinPath(global.currentfolder, global.routefile);
  RemoveFile(kLogFile);
  // A run's output never depends on the routes processed before it.
  ResetUserVariables();
  bool read = Route2Intermediate(route, progress, CleanIntFile) != 0;
  // Comes before the check of read, so a failed run leaves no earlier route that could pass for
  // its own output.
  RemoveFile(global.tempcsv);
  if (!read) return false;
  bool written =
      choice == kChoiceTechChart ? Intermediate2Tech(progress) : Intermediate2Route(progress);
  if (!written || choice != kChoiceStartBve) return written;
  return LaunchSimulator(launcher);
}

}  // namespace korvex
