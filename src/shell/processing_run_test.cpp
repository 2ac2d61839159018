/*
 * Runs whole processing runs on a small route in a work folder and checks what is left behind: the
 * output route or chart, the log, the recorded launches and the messages to the user. Most tests
 * use a recording launcher; one uses the real launcher on an executable that does not exist.
 */
#include "shell/processing_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// Plants a route and a log of an earlier run where the new ones belong, so that a test can tell
// whether they were replaced or removed.
class ProcessingRunTest : public testing::FreshStateTest {
 protected:
  ProcessingRunTest() {
    work.Write("routes/line.csv", "With Track\r\n0, .Height 1,\r\n100,\r\n");
    work.Write("out/kvxtemp.csv", "an earlier run's route");
    work.Write("log.txt", "an earlier run's log");
    global.currentfolder = work.path() + "/routes";
    global.routefile = "line.csv";
    global.routetype = kCsvRoute;
    global.trainname = "T";
    global.routefolder = work.path() + "/out";
    global.tempcsv = global.routefolder + "/kvxtemp.csv";
    global.bvefolder = "/sim";
    global.bveexe = "bve.exe";
  }

  RecordingLauncher launcher;
};

TEST_F(ProcessingRunTest, ProcessOnlyWritesTheRouteAndLaunchesNothing) {
  EXPECT_TRUE(RunProcessing(kChoiceProcessOnly, nullptr, &launcher));
  EXPECT_TRUE(launcher.launches.empty());
  std::string route = work.Read("out/kvxtemp.csv");
  EXPECT_NE(route.find("route.developerid 58302697"), std::string::npos);
  EXPECT_EQ(work.Read("log.txt").find("an earlier run's log"), std::string::npos);
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ProcessingRunTest, TechChartWritesTheChartAndRemovesTheOldRoute) {
  EXPECT_TRUE(RunProcessing(kChoiceTechChart, nullptr, &launcher));
  EXPECT_TRUE(launcher.launches.empty());
  // The old route is removed before the writer is chosen, and the chart writer puts nothing in its
  // place.
  EXPECT_FALSE(work.Exists("out/kvxtemp.csv"));
  EXPECT_TRUE(work.Exists("chart.html"));
  EXPECT_EQ(work.Read("log.txt").find("an earlier run's log"), std::string::npos);
}

TEST_F(ProcessingRunTest, StartBveLaunchesTheSimulatorOnTheOutputRoute) {
  for (int devmode : {0, 1}) {
    // Both passes share one recorder, so it is emptied for the count of one launch below to hold.
    launcher.launches.clear();
    global.devmode = devmode;
    EXPECT_TRUE(RunProcessing(kChoiceStartBve, nullptr, &launcher));
    const std::string executable = JoinPath("/sim", "bve.exe");
    // The route stands bare as an argument but in quotes in the command line. Only devmode 1 adds
    // a third argument.
    std::vector<std::string> expected{executable, global.tempcsv};
    std::string line = executable + " \"" + global.tempcsv + "\"";
    if (devmode) {
      expected.push_back("/d=58302697");
      line += " /d=58302697";
    }
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].args, expected);
    EXPECT_EQ(launcher.launches[0].commandLine, line);
    // Searching with the line break proves that the logged command ends there, so a pass without
    // devmode has no further argument.
    EXPECT_NE(work.Read("log.txt").find(line + "\n"), std::string::npos) << line;
  }
}

TEST_F(ProcessingRunTest, ASimulatorThatCannotStartIsReported) {
  launcher.succeed = false;
  EXPECT_FALSE(RunProcessing(kChoiceStartBve, nullptr, &launcher));
  // The failed launch leads to a single message that names the executable and gives the reason.
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not start the simulator:\n\n" + JoinPath("/sim", "bve.exe") +
                                    "\nPermission denied");
}

TEST_F(ProcessingRunTest, ARealLaunchOfAMissingExecutableFailsCleanly) {
  DetachedLauncher real;
  // This folder is never created, so the real launcher finds nothing to start.
  global.bvefolder = work.path() + "/nowhere";
  EXPECT_FALSE(RunProcessing(kChoiceStartBve, nullptr, &real));
  ASSERT_EQ(ui.entries.size(), 1u);
  // The system's reason follows, in its own words (the launcher's tests check them).
  const std::string said =
      "Could not start the simulator:\n\n" + JoinPath(global.bvefolder, "bve.exe") + "\n";
  // With position 0, rfind() matches only at the very start, which makes this a prefix check.
  EXPECT_EQ(ui.entries[0].text.rfind(said, 0), 0u) << ui.entries[0].text;
  EXPECT_GT(ui.entries[0].text.size(), said.size());
}

TEST_F(ProcessingRunTest, AnUnreadableRouteProducesNothing) {
  global.routefile = "missing.csv";
  EXPECT_FALSE(RunProcessing(kChoiceStartBve, nullptr, &launcher));
  EXPECT_TRUE(launcher.launches.empty());
  // The earlier route is gone although the run wrote no new one.
  EXPECT_FALSE(work.Exists("out/kvxtemp.csv"));
  EXPECT_FALSE(work.Exists("kvx.tmp"));
  // An assertion that ends the test, since the next line indexes the first entry.
  ASSERT_FALSE(ui.entries.empty());
  EXPECT_EQ(ui.entries[0].caption, "Error");
}

}  // namespace
}  // namespace korvex
