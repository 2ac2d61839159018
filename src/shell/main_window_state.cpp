#include "shell/main_window_state.h"

#include "chart/track_chart.h"
#include "core/settings.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/user_interface.h"
#include "shell/about.h"
#include "shell/navigation.h"
#include "shell/processing_run.h"

namespace korvex {

namespace {

// The list of a configured folder: what it holds or, when it cannot be listed, the notice that
// says so.
ListContent ConfiguredList(ListContent content, const std::string& folder) {
  if (content.filled) return content;
  content.filled = true;
  content.label = folder;
  content.notice =
      (IsFolder(folder) ? kFolderUnreadable : kFolderNotFound) + folder + kUseConfigure;
  return content;
}

}  // namespace

std::string MainWindowTitle() {
  return std::string(kProgramName) + " " + kReleaseName;
}

ListRefill MainWindowState::Open() {
  return RefillBothLists();
}

void MainWindowState::Shown(const ListRefill& refill) {
  if (!refill.routes.filled) return;
  folder_ = refill.routes.label;
  result_.clear();  // the label shows the folder the list now shows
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
  Shown(refill);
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
  ListRefill refill{ConfiguredList(FillRouteList(global.routefolder), global.routefolder),
                    ConfiguredList(FillTrainList(global.trainfolder), global.trainfolder)};
  routeSelected_ = false;
  trainSelected_ = false;
  Shown(refill);
  return refill;
}

bool MainWindowState::RouteHasInformation() const {
  return global.routetype != kNoRoute;
}

bool MainWindowState::Run(int choice, ProgressSink* progress) {
  running_ = true;
  result_.clear();
  chart_.clear();
  const bool done = RunProcessing(choice, progress, launcher_) == RunOutcome::kCompleted;
  running_ = false;
  if (done && choice == kChoiceTechChart) {
    chart_ = FullPath(kChartFile);
    result_ = "Chart written to " + chart_;
  } else if (done && choice == kChoiceProcessOnly) {
    result_ = "Route written to " + FullPath(global.tempcsv);
  }
  return choice == kChoiceStartBve && done;
}

std::string MainWindowState::OfferChart() {
  std::string chart;
  chart.swap(chart_);
  if (chart.empty() ||
      !Ui().AskYesNo(kOpenChartCaption, "Open the track chart in the browser?\n\n" + chart)) {
    return {};
  }
  return chart;
}

}  // namespace korvex
