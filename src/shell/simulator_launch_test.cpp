/*
 * Checks the command built for the simulator and the handling of a launch that fails or succeeds.
 * The fixture fills the folders, the output route and the train in global, and each test sets
 * bveexe, which decides the kind of program. The first test compares whole commands row by row;
 * the second gives LaunchSimulator a launcher that records what it is asked to start and answers
 * as the test tells it.
 */
#include "shell/simulator_launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// Sets what MakeSimulatorCommand reads from global, apart from bveexe and devmode, which are left
// to the tests.
class SimulatorLaunchTest : public testing::FreshStateTest {
 protected:
  SimulatorLaunchTest() {
    global.bvefolder = "/sim";
    global.tempcsv = "/routes/kvxtemp.csv";
    global.trainfolder = "/trains";
    global.trainname = "Sprinter";
  }
};

// The executable called name in the simulator's folder, joined as this system joins paths.
std::string Sim(const std::string& name) {
  return JoinPath("/sim", name);
}

TEST_F(SimulatorLaunchTest, TheExecutablesNameSaysWhatRunsItAndWhichSwitchesItTakes) {
  // args and commandLine are both spelled out because they differ: the quotes belong to
  // commandLine alone.
  struct Case {
    std::string bveexe;
    int devmode;
    ProgramKind kind;
    std::vector<std::string> args;
    std::string commandLine;
  };
  const std::string train = JoinPath("/trains", "Sprinter");
  // "NotOpenBve.exe" shows that the whole name must match and not just its end, "bin/openbve.EXE"
  // that the folder part is ignored, and "exe" that a name shorter than the extension is handled.
  // "OpenBve.exe" runs with devmode 1 to show that no "/d=" is added for it.
  const Case cases[] = {
      {"bve.exe",
       0,
       ProgramKind::kWindows,
       {Sim("bve.exe"), "/routes/kvxtemp.csv"},
       Sim("bve.exe") + " \"/routes/kvxtemp.csv\""},
      {"BVE.EXE",
       1,
       ProgramKind::kWindows,
       {Sim("BVE.EXE"), "/routes/kvxtemp.csv", "/d=58302697"},
       Sim("BVE.EXE") + " \"/routes/kvxtemp.csv\" /d=58302697"},
      {"OpenBve.exe",
       1,
       ProgramKind::kDotNet,
       {Sim("OpenBve.exe"), "/route=/routes/kvxtemp.csv", "/train=" + train},
       "\"" + Sim("OpenBve.exe") + "\" /route=\"/routes/kvxtemp.csv\" /train=\"" + train + "\""},
      {"bin/openbve.EXE",
       0,
       ProgramKind::kDotNet,
       {Sim("bin/openbve.EXE"), "/route=/routes/kvxtemp.csv", "/train=" + train},
       "\"" + Sim("bin/openbve.EXE") + "\" /route=\"/routes/kvxtemp.csv\" /train=\"" + train +
           "\""},
      {"NotOpenBve.exe",
       0,
       ProgramKind::kWindows,
       {Sim("NotOpenBve.exe"), "/routes/kvxtemp.csv"},
       Sim("NotOpenBve.exe") + " \"/routes/kvxtemp.csv\""},
      {"bve.sh",
       1,
       ProgramKind::kNative,
       {Sim("bve.sh"), "/routes/kvxtemp.csv", "/d=58302697"},
       Sim("bve.sh") + " \"/routes/kvxtemp.csv\" /d=58302697"},
      {"exe",
       0,
       ProgramKind::kNative,
       {Sim("exe"), "/routes/kvxtemp.csv"},
       Sim("exe") + " \"/routes/kvxtemp.csv\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bveexe);
    // Both settings are written anew for each row, so that no row depends on the one before.
    global.bveexe = c.bveexe;
    global.devmode = c.devmode;
    LaunchCommand command = MakeSimulatorCommand();
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.args, c.args);
    EXPECT_EQ(command.commandLine, c.commandLine);
  }
}

TEST_F(SimulatorLaunchTest, TheLaunchIsLoggedAndItsFailureReportedWithTheReason) {
  global.bveexe = "OpenBve.exe";
  RecordingLauncher launcher;
  // The launcher will refuse and give the reason below, which must reach the user unchanged.
  launcher.succeed = false;
  launcher.reason = "mono is not installed.";
  EXPECT_FALSE(LaunchSimulator(&launcher));
  ASSERT_EQ(launcher.launches.size(), 1u);
  EXPECT_EQ(launcher.launches[0].kind, ProgramKind::kDotNet);
  // The command line must be in the log although the launch failed. The search covers its
  // beginning, up to the route switch.
  EXPECT_NE(
      work.Read("log.txt").find("\"" + Sim("OpenBve.exe") + "\" /route=\"/routes/kvxtemp.csv\""),
      std::string::npos);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  // The message shows the executable's path, which is args[0], and the launcher's reason on the
  // line after it.
  EXPECT_EQ(ui.entries[0].text,
            "Could not start the simulator:\n\n" + Sim("OpenBve.exe") + "\nmono is not installed.");

  launcher.succeed = true;
  EXPECT_TRUE(LaunchSimulator(&launcher));
  // The count is still one: a successful start tells the user nothing.
  EXPECT_EQ(ui.entries.size(), 1u);
}

}  // namespace
}  // namespace korvex
