#include "shell/simulator_launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/launcher.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

class SimulatorLaunchTest : public testing::FreshStateTest {
 protected:
  SimulatorLaunchTest() {
    global.bvefolder = "/sim";
    global.tempcsv = "/routes/kvxtemp.csv";
    global.trainfolder = "/trains";
    global.trainname = "Sprinter";
  }
};

TEST_F(SimulatorLaunchTest, TheExecutablesNameSaysWhatRunsItAndWhichSwitchesItTakes) {
  struct Case {
    const char* bveexe;
    int devmode;
    ProgramKind kind;
    std::vector<std::string> args;
    const char* commandLine;
  };
  const Case cases[] = {
      {"bve.exe",
       0,
       ProgramKind::kWindows,
       {"/sim/bve.exe", "/routes/kvxtemp.csv"},
       "/sim/bve.exe \"/routes/kvxtemp.csv\""},
      {"BVE.EXE",
       1,
       ProgramKind::kWindows,
       {"/sim/BVE.EXE", "/routes/kvxtemp.csv", "/d=58302697"},
       "/sim/BVE.EXE \"/routes/kvxtemp.csv\" /d=58302697"},
      {"OpenBve.exe",
       1,
       ProgramKind::kDotNet,
       {"/sim/OpenBve.exe", "/route=/routes/kvxtemp.csv", "/train=/trains/Sprinter"},
       "/sim/OpenBve.exe /route=\"/routes/kvxtemp.csv\" /train=\"/trains/Sprinter\""},
      {"bin/openbve.EXE",
       0,
       ProgramKind::kDotNet,
       {"/sim/bin/openbve.EXE", "/route=/routes/kvxtemp.csv", "/train=/trains/Sprinter"},
       "/sim/bin/openbve.EXE /route=\"/routes/kvxtemp.csv\" /train=\"/trains/Sprinter\""},
      {"NotOpenBve.exe",
       0,
       ProgramKind::kWindows,
       {"/sim/NotOpenBve.exe", "/routes/kvxtemp.csv"},
       "/sim/NotOpenBve.exe \"/routes/kvxtemp.csv\""},
      {"bve.sh",
       1,
       ProgramKind::kNative,
       {"/sim/bve.sh", "/routes/kvxtemp.csv", "/d=58302697"},
       "/sim/bve.sh \"/routes/kvxtemp.csv\" /d=58302697"},
      {"exe",
       0,
       ProgramKind::kNative,
       {"/sim/exe", "/routes/kvxtemp.csv"},
       "/sim/exe \"/routes/kvxtemp.csv\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bveexe);
    global.bveexe = c.bveexe;
    global.devmode = c.devmode;
    SimulatorCommand command = MakeSimulatorCommand();
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.args, c.args);
    EXPECT_EQ(command.commandLine, c.commandLine);
  }
}

TEST_F(SimulatorLaunchTest, TheLaunchIsLoggedAndItsFailureReportedWithTheReason) {
  global.bveexe = "OpenBve.exe";
  RecordingLauncher launcher;
  launcher.succeed = false;
  launcher.reason = "mono is not installed.";
  EXPECT_FALSE(LaunchSimulator(&launcher));
  ASSERT_EQ(launcher.kinds, std::vector<ProgramKind>{ProgramKind::kDotNet});
  EXPECT_NE(work.Read("log.txt").find("/sim/OpenBve.exe /route=\"/routes/kvxtemp.csv\""),
            std::string::npos);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text,
            "Could not start the simulator:\n\n/sim/OpenBve.exe\nmono is not installed.");

  launcher.succeed = true;
  EXPECT_TRUE(LaunchSimulator(&launcher));
  EXPECT_EQ(ui.entries.size(), 1u);
}

}  // namespace
}  // namespace korvex
