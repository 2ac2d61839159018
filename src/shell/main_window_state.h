#pragma once

#include <string>

#include "shell/control_text.h"
#include "shell/route_list.h"

namespace korvex {

class Launcher;
class ProgressSink;

// The main window's controls by number, with their fixed texts.
inline constexpr int kRouteList = 300;
inline constexpr int kTrainList = 301;
inline constexpr ControlText kSelectButton = {302, "Select"};
inline constexpr int kFolderLabel = 303;  // the folder the route list shows
inline constexpr int kProgressBar = 451;  // lies over the label and "Select" during a run

// The menu "&Menu" and its items.
inline constexpr const char* kMenuText = "&Menu";
inline constexpr ControlText kConfigureItem = {102, "&Configure"};
inline constexpr ControlText kAboutItem = {105, "&About"};
inline constexpr ControlText kQuitItem = {101, "&Quit"};

// The main window's class name (a Qt front end's object name) and its title, the program's name
// and release.
inline constexpr const char* kMainWindowClass = "MainWindowC";
std::string MainWindowTitle();

// How long the folder label shows where a run's output went, unless the user acts first.
inline constexpr int kRunResultMilliseconds = 6000;

// After "Tech chart": the offer to open the chart in the desktop's browser.
inline constexpr const char* kOpenChartCaption = "Tech chart";

// What the desktop says when it cannot open its window (caption kWindowFailureCaption, warning
// icon), when a list of it cannot be made (an error box; the window opens all the same), and when
// one of its dialogs cannot be shown (caption kErrorCaption of core/diagnostics.h, information
// icon).
inline constexpr const char* kWindowFailureCaption = "Error!";
inline constexpr const char* kWindowRegistrationFailed = "Window Registration Failed!";
inline constexpr const char* kWindowCreationFailed = "Window Creation Failed!";
inline constexpr const char* kListCreationFailed = "Could not create edit box.";
inline constexpr const char* kDialogFailed = "Dialog failed!";

// The row a list shows in place of its entries when its configured folder is missing or cannot be
// read: kFolderNotFound (or kFolderUnreadable), the folder, kUseConfigure.
inline constexpr const char* kFolderNotFound = "Folder not found: ";
inline constexpr const char* kFolderUnreadable = "Folder cannot be read: ";
inline constexpr const char* kUseConfigure = ", use Menu > Configure";

// The lists an event of the main window refills. A list whose content is not filled keeps what it
// shows (its folder could not be listed); the folder label goes with the route list.
struct ListRefill {
  ListContent routes;
  ListContent trains;
};

// The main window's decisions, without any widget: what its lists show, which route and train
// are selected (routefile, routetype and trainname of global), when "Select" is enabled, and when
// the window may close. A front end passes each event on and shows what comes back.
class MainWindowState {
 public:
  // launcher starts the simulator for "Start BVE".
  explicit MainWindowState(Launcher* launcher) : launcher_(launcher) {}

  // The window as it opens: the route list from the route folder, the train list from the train
  // folder, nothing selected and "Select" disabled. A configured folder that cannot be listed
  // gives its list one notice row saying so, and no entries: the list never keeps what it showed
  // of an earlier folder. So does "Configure".
  ListRefill Open();

  // A row of the route list was selected. A folder entry enters that folder (or goes up for "..")
  // and refills the route list, which then has no row selected; "Select" is disabled. A file
  // entry becomes the route, and "Select" is enabled when a train is selected.
  ListRefill SelectRoute(const std::string& entry);
  // A row of the train list was selected: it becomes the train, and "Select" is enabled when the
  // route list has a row selected.
  void SelectTrain(const std::string& name);
  // The selected row of a list was deselected; "Select" stays as it is.
  void DeselectRoute() { routeSelected_ = false; }
  void DeselectTrain() { trainSelected_ = false; }

  // "Configure" was left, with whatever result: both lists show the configured folders again, the
  // route is looked for in the route folder, and "Select" is disabled.
  ListRefill AfterConfigure();

  bool CanSelect() const { return canSelect_; }
  // A double-click on the route list opens the route information only for a route file: the
  // selection of a folder entry before it has cleared routetype.
  bool RouteHasInformation() const;

  // The processing run of a choice the starting options were left with, one that
  // IsProcessingChoice. True when the window is to close: "Start BVE" has launched the simulator.
  // A simulator that could not be started has been reported, and the window stays.
  bool Run(int choice, ProgressSink* progress);
  // A run lets the window repaint, so a close request may come in meanwhile: it holds the window
  // until the run ends.
  bool CanClose() const { return !running_; }

  // After a "Tech chart" run that wrote the chart, asks the user whether to open it in the
  // desktop's browser: the chart's full path for Yes; empty for No, and when there is nothing to
  // offer. It is offered once.
  std::string OfferChart();

  // The text of the folder label: the folder the route list shows or, after a run that wrote its
  // output, where that went ("Route written to ...", "Chart written to ...") until the user's
  // next action or until kRunResultMilliseconds have passed, either of which ends the result, as
  // does a refill of the route list.
  const std::string& Label() const { return ShowsResult() ? result_ : folder_; }
  bool ShowsResult() const { return !result_.empty(); }
  void EndResult() { result_.clear(); }

 private:
  ListRefill RefillBothLists();
  // Keeps the label of a route list that was filled, which the label shows from now on.
  void Shown(const ListRefill& refill);

  Launcher* launcher_;
  std::string folder_;  // the folder the route list shows
  std::string result_;  // where the last run's output went, while the label shows it
  std::string chart_;   // the chart the last run wrote, until it was offered
  bool routeSelected_ = false;
  bool trainSelected_ = false;
  bool canSelect_ = false;
  bool running_ = false;
};

}  // namespace korvex
