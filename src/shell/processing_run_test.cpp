#include "shell/processing_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/file_faults.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "signals/bitmap_swap.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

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
  EXPECT_EQ(RunProcessing(kChoiceProcessOnly, nullptr, &launcher), RunOutcome::kCompleted);
  EXPECT_TRUE(launcher.launches.empty());
  std::string route = work.Read("out/kvxtemp.csv");
  EXPECT_NE(route.find("route.developerid 58302697"), std::string::npos);
  EXPECT_EQ(work.Read("log.txt").find("an earlier run's log"), std::string::npos);
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ProcessingRunTest, TechChartWritesTheChartAndRemovesTheOldRoute) {
  EXPECT_EQ(RunProcessing(kChoiceTechChart, nullptr, &launcher), RunOutcome::kCompleted);
  EXPECT_TRUE(launcher.launches.empty());
  EXPECT_FALSE(work.Exists("out/kvxtemp.csv"));
  EXPECT_TRUE(work.Exists("chart.html"));
  EXPECT_EQ(work.Read("log.txt").find("an earlier run's log"), std::string::npos);
}

TEST_F(ProcessingRunTest, StartBveLaunchesTheSimulatorOnTheOutputRoute) {
  for (int devmode : {0, 1}) {
    launcher.launches.clear();
    global.devmode = devmode;
    EXPECT_EQ(RunProcessing(kChoiceStartBve, nullptr, &launcher), RunOutcome::kCompleted);
    const std::string executable = JoinPath("/sim", "bve.exe");
    std::vector<std::string> expected{executable, global.tempcsv};
    std::string line = executable + " \"" + global.tempcsv + "\"";
    if (devmode) {
      expected.push_back("/d=58302697");
      line += " /d=58302697";
    }
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].args, expected);
    EXPECT_EQ(launcher.launches[0].commandLine, line);
    EXPECT_NE(work.Read("log.txt").find(line + "\n"), std::string::npos) << line;
  }
}

TEST_F(ProcessingRunTest, ASimulatorThatCannotStartIsReported) {
  launcher.succeed = false;
  EXPECT_EQ(RunProcessing(kChoiceStartBve, nullptr, &launcher), RunOutcome::kWritten);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text, "Could not start the simulator:\n\n" + JoinPath("/sim", "bve.exe") +
                                    "\nPermission denied");
}

TEST_F(ProcessingRunTest, ARealLaunchOfAMissingExecutableFailsCleanly) {
  DetachedLauncher real;
  global.bvefolder = work.path() + "/nowhere";
  EXPECT_EQ(RunProcessing(kChoiceStartBve, nullptr, &real), RunOutcome::kWritten);
  ASSERT_EQ(ui.entries.size(), 1u);
  // The system's reason follows, in its own words (the launcher's tests check them).
  const std::string said =
      "Could not start the simulator:\n\n" + JoinPath(global.bvefolder, "bve.exe") + "\n";
  EXPECT_EQ(ui.entries[0].text.rfind(said, 0), 0u) << ui.entries[0].text;
  EXPECT_GT(ui.entries[0].text.size(), said.size());
}

TEST_F(ProcessingRunTest, AnUnreadableRouteProducesNothing) {
  global.routefile = "missing.csv";
  EXPECT_EQ(RunProcessing(kChoiceStartBve, nullptr, &launcher), RunOutcome::kFailed);
  EXPECT_TRUE(launcher.launches.empty());
  EXPECT_FALSE(work.Exists("out/kvxtemp.csv"));
  EXPECT_FALSE(work.Exists("kvx.tmp"));
  ASSERT_FALSE(ui.entries.empty());
  EXPECT_EQ(ui.entries[0].caption, "Error");
}

// An earlier output that can be neither removed nor replaced (a read-only folder) is no output of
// this run.
bool FailOutputChanges(FileChange change, const std::string& path, const std::string&) {
  return change != FileChange::kRename && path == global.tempcsv;
}

TEST_F(ProcessingRunTest, AnOutputThatCannotBeWrittenIsAFailureAlsoForStartBve) {
  for (int choice : {kChoiceStartBve, kChoiceProcessOnly}) {
    SetFileFaultForTesting(FailOutputChanges);
    EXPECT_EQ(RunProcessing(choice, nullptr, &launcher), RunOutcome::kFailed) << choice;
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_EQ(work.Read("out/kvxtemp.csv"), "an earlier run's route");
  }
}

bool FailRecordWrites(FileChange change, const std::string& path, const std::string&) {
  return change == FileChange::kWrite && path == kRestoreFile;
}

// A full disk: without the restore record the bitmaps could not be given back after the
// simulator, so they are not exchanged and nothing is started.
TEST_F(ProcessingRunTest, StartBveStartsNothingWhenTheRestoreRecordCannotBeWritten) {
  work.Write("Sys/sigsys.txt", "Sys\r\n#signaldef#x#end#\r\n");
  work.Write("Sys/signal3.bmp", "custom");
  work.Write("sim/signal3.bmp", "default");
  global.bvefolder = work.path() + "/sim";
  sigsys.name = "Sys";
  sigsys.customsignals = true;
  SetFileFaultForTesting(FailRecordWrites);
  EXPECT_EQ(RunProcessing(kChoiceStartBve, nullptr, &launcher), RunOutcome::kFailed);
  EXPECT_TRUE(launcher.launches.empty());
  EXPECT_EQ(work.Read("sim/signal3.bmp"), "default");
  EXPECT_EQ(work.Read("Sys/signal3.bmp"), "custom");
  EXPECT_FALSE(work.Exists(kRestoreFile));
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].text,
            "Could not write data for restoring signal system, so its signal bitmaps were left "
            "where they were and the simulator is not started:\n\nSys");
}

}  // namespace
}  // namespace korvex
