/*
 * Plays the part of the user on a MainWindowState without any real window: tests open it, select
 * and deselect rows, configure folders and run, then check the refilled lists, the label and
 * whether Select and closing are allowed. The state under test and the tests share the settings in
 * global. A test therefore steers the state by writing folders and file names there, and reads
 * selections back from the same place. Launches go to a recording launcher, and questions to the
 * user are answered from a list prepared in ui.
 */
#include "shell/main_window_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/progress_sink.h"
#include "platform/user_interface.h"
#include "shell/processing_run.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// Builds a small tree of routes and trains in the work folder and points the settings at it, so
// that a test only has to create a MainWindowState. Tests that need folders that do not exist
// overwrite these settings before they call Open().
class MainWindowStateTest : public testing::FreshStateTest {
 protected:
  MainWindowStateTest() {
    work.Write("routes/line.csv", "With Track\r\n0, .Height 1,\r\n100,\r\n");
    work.Write("routes/hills.rw", "[Route]\r\n");
    work.Write("routes/sub/inner.csv", "With Track\r\n");
    work.Write("trains/Sprinter/train.dat", "BVE1200000\r\n");
    global.routefolder = work.path() + "/routes";
    global.currentfolder = global.routefolder;
    global.trainfolder = work.path() + "/trains";
    global.tempcsv = global.routefolder + "/kvxtemp.csv";
    global.bvefolder = "/sim";
    global.bveexe = "bve.exe";
  }

  // A fixture member, so it outlives each MainWindowState that is given its address.
  RecordingLauncher launcher;
};

// Asks the window state at every step of a run whether the window may close.
class ClosingProbe : public ProgressSink {
 public:
  explicit ClosingProbe(const MainWindowState& state) : state_(state) {}
  // The position is ignored. What counts is the moment: this call arrives while Run() is still at
  // work, when the test has no other chance to ask CanClose().
  void SetPosition(int) override { closable.push_back(state_.CanClose()); }
  std::vector<bool> closable;

 private:
  // A reference, so the probe follows the live state and must not outlive it.
  const MainWindowState& state_;
};

TEST_F(MainWindowStateTest, OpensWithBothListsAndSelectDisabled) {
  MainWindowState state(&launcher);
  ListRefill refill = state.Open();
  ASSERT_TRUE(refill.routes.filled);
  EXPECT_EQ(refill.routes.label, global.routefolder);
  EXPECT_EQ(refill.trains.entries, std::vector<std::string>{"Sprinter"});
  // A freshly filled list has no selected row, so there is neither a pair to run nor a route to
  // describe.
  EXPECT_FALSE(state.CanSelect());
  EXPECT_FALSE(state.RouteHasInformation());
}

TEST_F(MainWindowStateTest, SelectNeedsARouteFileAndATrain) {
  // Each step is one selection: T the train, R the route file line.csv, F the folder entry of
  // sub (which refills the route list), I the route file inner.csv in it, t and r deselect the
  // train and the route row.
  struct Case {
    const char* steps;
    bool canSelect;
  };
  // In TRF the folder entry refills the route list and with that drops the route row, leaving only
  // the train; in TFI a file from the new list completes the pair. TRt stays true although TtR is
  // false: deselecting the train after both were chosen leaves Select enabled, while a train
  // deselected before the route is chosen does not count.
  const Case cases[] = {{"TR", true},   {"RT", true},   {"R", false},   {"T", false},
                        {"TRF", false}, {"TFI", true},  {"RFT", false}, {"tR", false},
                        {"TtR", false}, {"RrT", false}, {"TRt", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    // An F step of the case before has moved currentfolder into sub, where line.csv would not be
    // listed.
    global.currentfolder = global.routefolder;
    MainWindowState state(&launcher);
    state.Open();
    for (const char* step = c.steps; *step != '\0'; ++step) {
      switch (*step) {
        case 'T':
          state.SelectTrain("Sprinter");
          break;
        case 'R':
          state.SelectRoute("line.csv");
          break;
        case 'I':
          state.SelectRoute("inner.csv");
          break;
        case 'F':
          state.SelectRoute("  (sub)");
          break;
        case 't':
          state.DeselectTrain();
          break;
        case 'r':
          state.DeselectRoute();
          break;
      }
    }
    EXPECT_EQ(state.CanSelect(), c.canSelect);
  }
}

TEST_F(MainWindowStateTest, SelectionsGoIntoTheSettings) {
  MainWindowState state(&launcher);
  state.Open();
  state.SelectTrain("Sprinter");
  EXPECT_EQ(global.trainname, "Sprinter");
  // A file row only changes the selection, so the returned refill carries no route entries.
  EXPECT_TRUE(state.SelectRoute("hills.rw").routes.entries.empty());
  EXPECT_EQ(global.routefile, "hills.rw");
  EXPECT_TRUE(state.RouteHasInformation());

  ListRefill refill = state.SelectRoute("  (sub)");
  ASSERT_TRUE(refill.routes.filled);
  EXPECT_EQ(refill.routes.label, JoinPath(global.routefolder, "sub"));
  std::vector<std::string> entries = refill.routes.entries;  // in folder order
  // Folder order depends on the file system. Sorting makes it fixed, and the leading spaces put "
  // (..)" first.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"  (..)", "inner.csv"}));
  EXPECT_FALSE(refill.trains.filled);
  EXPECT_FALSE(state.RouteHasInformation());  // a double-click on the folder row opens nothing
}

TEST_F(MainWindowStateTest, ARouteListThatCannotBeRefilledKeepsItsRowSelected) {
  MainWindowState state(&launcher);
  state.Open();
  // Neither gone nor deeper exists, so going up from here ends in another folder that cannot be
  // listed.
  global.currentfolder = work.path() + "/gone/deeper";
  EXPECT_FALSE(state.SelectRoute("  (..)").routes.filled);
  EXPECT_FALSE(state.CanSelect());
  state.SelectTrain("Sprinter");
  // Without a refill the folder row is still the selected one, so the train is all that was
  // missing.
  EXPECT_TRUE(state.CanSelect());
}

TEST_F(MainWindowStateTest, AMissingConfiguredFolderIsSaidInItsListAndNoEarlierListStays) {
  // The first start: no configuration file, and the default folders do not exist.
  const std::string routes = work.path() + "/bve/railway/route";
  const std::string trains = work.path() + "/bve/train";
  global.routefolder = routes;
  global.currentfolder = routes;
  global.trainfolder = trains;
  MainWindowState state(&launcher);
  ListRefill refill = state.Open();
  // A missing folder still counts as filled: the empty list and its notice have to replace
  // whatever the control showed before.
  ASSERT_TRUE(refill.routes.filled);
  EXPECT_TRUE(refill.routes.entries.empty());
  EXPECT_EQ(refill.routes.notice, "Folder not found: " + routes + ", use Menu > Configure");
  EXPECT_EQ(state.Label(), routes);
  ASSERT_TRUE(refill.trains.filled);
  EXPECT_TRUE(refill.trains.entries.empty());
  EXPECT_EQ(refill.trains.notice, "Folder not found: " + trains + ", use Menu > Configure");

  // Configured to folders that hold routes and trains, then to ones that are gone again.
  global.routefolder = work.path() + "/routes";
  global.trainfolder = work.path() + "/trains";
  refill = state.AfterConfigure();
  EXPECT_EQ(refill.routes.notice, "");
  // The files line.csv and hills.rw, the folder sub and the entry for going up.
  EXPECT_EQ(refill.routes.entries.size(), 4u);
  EXPECT_EQ(refill.trains.entries, std::vector<std::string>{"Sprinter"});
  global.routefolder = routes;
  global.trainfolder = work.path() + "/routes/line.csv";  // a file, not a folder
  refill = state.AfterConfigure();
  ASSERT_TRUE(refill.routes.filled);
  EXPECT_TRUE(refill.routes.entries.empty());
  EXPECT_EQ(refill.routes.notice, "Folder not found: " + routes + ", use Menu > Configure");
  EXPECT_TRUE(refill.trains.filled);
  EXPECT_TRUE(refill.trains.entries.empty());
  // An empty route list has no row to select, so the train alone must not enable Select.
  state.SelectTrain("Sprinter");
  EXPECT_FALSE(state.CanSelect());
}

TEST_F(MainWindowStateTest, ConfigureGoesBackToTheRouteFolder) {
  MainWindowState state(&launcher);
  state.Open();
  state.SelectTrain("Sprinter");
  state.SelectRoute("  (sub)");
  state.SelectRoute("inner.csv");
  ASSERT_TRUE(state.CanSelect());

  // At this point currentfolder is sub. The refill has to start from routefolder again, not from
  // where the user had navigated.
  ListRefill refill = state.AfterConfigure();

  EXPECT_EQ(global.currentfolder, global.routefolder);
  EXPECT_EQ(refill.routes.label, global.routefolder);
  EXPECT_EQ(refill.trains.entries, std::vector<std::string>{"Sprinter"});
  EXPECT_FALSE(state.CanSelect());
  state.SelectTrain("Sprinter");  // both lists were refilled: no route row is selected
  EXPECT_FALSE(state.CanSelect());
}

TEST_F(MainWindowStateTest, OnlyALaunchedSimulatorClosesTheWindow) {
  struct Case {
    int choice;
    // What the launcher answers. It matters only for kChoiceStartBve, since the other choices
    // launch nothing.
    bool launches;
    bool closes;
  };
  const Case cases[] = {{kChoiceProcessOnly, true, false},
                        {kChoiceTechChart, true, false},
                        {kChoiceStartBve, false, false},
                        {kChoiceStartBve, true, true}};
  global.routefile = "line.csv";
  global.routetype = 2;
  global.trainname = "Sprinter";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    launcher.succeed = c.launches;
    MainWindowState state(&launcher);
    ClosingProbe probe(state);
    EXPECT_EQ(state.Run(c.choice, &probe), c.closes);
    // An empty probe would pass the next check without proving anything, as two empty vectors are
    // equal.
    ASSERT_FALSE(probe.closable.empty());
    // The number of progress steps is not fixed here, so the expected vector takes its length from
    // the probe; each sample in it must be false.
    EXPECT_EQ(probe.closable, std::vector<bool>(probe.closable.size(), false));
    // The block on closing ends with the run, whether or not the simulator started.
    EXPECT_TRUE(state.CanClose());
  }
  // Cancel has no row in the table because it starts no run.
  EXPECT_FALSE(IsProcessingChoice(kChoiceCancel));
}

TEST_F(MainWindowStateTest, TheLabelShowsWhereARunsOutputWentUntilTheNextAction) {
  global.routefile = "line.csv";
  global.routetype = kCsvRoute;
  global.trainname = "Sprinter";
  MainWindowState state(&launcher);
  state.Open();
  EXPECT_EQ(state.Label(), global.routefolder);

  state.Run(kChoiceProcessOnly, nullptr);
  EXPECT_TRUE(state.ShowsResult());
  EXPECT_EQ(state.Label(),
            "Route written to " + JoinPath(JoinPath(work.path(), "routes"), "kvxtemp.csv"));
  EXPECT_EQ(state.OfferChart(), "");  // only a chart is offered
  state.EndResult();
  EXPECT_EQ(state.Label(), global.routefolder);
  // Neither the finished run nor the offer without a chart asked the user anything.
  EXPECT_TRUE(ui.entries.empty());

  const std::string chart = JoinPath(work.path(), "chart.html");
  // Used up in order: the first chart's offer is answered with No, the second chart's with Yes.
  ui.answers = {false, true};
  state.Run(kChoiceTechChart, nullptr);
  EXPECT_EQ(state.Label(), "Chart written to " + chart);
  EXPECT_EQ(state.OfferChart(), "");  // No
  EXPECT_EQ(state.OfferChart(), "");  // and not asked again
  // Two calls of OfferChart() but one question, so the second call returned without asking and the
  // Yes is still unused.
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_TRUE(ui.entries[0].question);
  EXPECT_EQ(ui.entries[0].caption, "Tech chart");
  EXPECT_EQ(ui.entries[0].text, "Open the track chart in the browser?\n\n" + chart);
  // A new run makes its chart open to an offer again, even after the earlier No.
  state.Run(kChoiceTechChart, nullptr);
  EXPECT_EQ(state.OfferChart(), chart);  // Yes

  // Navigation shows the new folder; a run that wrote nothing has no result to show.
  state.SelectRoute("  (sub)");
  EXPECT_EQ(state.Label(), JoinPath(global.routefolder, "sub"));
  // There is no such file in sub, so the run fails while reading and the label stays with the
  // folder.
  global.routefile = "missing.csv";
  state.Run(kChoiceTechChart, nullptr);
  EXPECT_FALSE(state.ShowsResult());
  EXPECT_EQ(state.Label(), JoinPath(global.routefolder, "sub"));
  EXPECT_EQ(state.OfferChart(), "");
}

}  // namespace
}  // namespace korvex
