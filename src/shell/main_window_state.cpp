#include "shell/main_window_state.h"

#include "core/settings.h"
#include "shell/about.h"
#include "shell/navigation.h"
#include "shell/processing_run.h"

namespace korvex {

std::string MainWindowTitle() {
  return std::string(kProgramName) + " " + kReleaseName;
}

ListRefill MainWindowState::Open() {
  return RefillBothLists();
}

ListRefill MainWindowState::SelectRoute(const std::string& entry) {
  routeSelected_ = true;
  if (SelectRouteEntry(entry) == RouteSelection::kFile) {
    if (trainSelected_) canSelect_ = true;
    return {};
  }
  ListRefill refill;
  refill.routes = FillRouteList(global.currentfolder);
  // A refilled list has lost its selection; one that kept its rows keeps the folder row selected.
  if (refill.routes.filled) routeSelected_ = false;
  canSelect_ = false;
  return refill;
}

void MainWindowState::SelectTrain(const std::string& name) {
  global.trainname = name;
  trainSelected_ = true;
  if (routeSelected_) canSelect_ = true;
}

ListRefill MainWindowState::AfterConfigure() {
  // Also after "&Cancel": the route chosen from the refilled list is looked for in its folder.
  global.currentfolder = global.routefolder;
  canSelect_ = false;
  return RefillBothLists();
}

ListRefill MainWindowState::RefillBothLists() {
  ListRefill refill{FillRouteList(global.routefolder), FillTrainList(global.trainfolder)};
  if (refill.routes.filled) routeSelected_ = false;
  if (refill.trains.filled) trainSelected_ = false;
  return refill;
}

bool MainWindowState::RouteHasInformation() const {
  return global.routetype > 0;
}

bool MainWindowState::Run(int choice, ProgressSink* progress) {
  running_ = true;
  const bool done = RunProcessing(choice, progress, launcher_) == RunOutcome::kCompleted;
  running_ = false;
  return choice == kChoiceStartBve && done;
}

}  // namespace korvex
