#include "platform/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

// The launcher does not wait for what it starts; a test that looks at what a program did waits
// for every child of the test to end.
void WaitForEveryChild() {
  while (waitpid(-1, nullptr, 0) > 0) {
  }
}

// The command that starts args as kind; its command line only goes to the log here.
LaunchCommand Command(std::vector<std::string> args, ProgramKind kind = ProgramKind::kNative) {
  return {std::move(args), kind, ""};
}

// A stand-in interpreter called name in folder/bin: it writes its arguments, one a line, to
// folder/name.args.
void WriteStandIn(testing::TempWorkFolder& folder, const std::string& name) {
  std::string script = folder.Write("bin/" + name, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                                                       folder.path() + "/" + name + ".args'\n");
  chmod(script.c_str(), 0755);
}

TEST(LauncherTest, StartsAnExecutableAndRefusesWhatCannotRunWithTheSystemsReason) {
  testing::TempWorkFolder folder;
  std::string script = folder.Write("sim.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > sim.args\n");
  std::string plain = folder.Write("plain.txt", "not a program\n");
  chmod(script.c_str(), 0755);

  DetachedLauncher launcher;
  std::string err;
  EXPECT_TRUE(launcher.Launch(Command({script, "route.csv"}), &err));
  WaitForEveryChild();
  EXPECT_EQ(folder.Read("sim.args"), "route.csv\n");

  struct Case {
    std::string program;
    const char* reason;
  };
  const Case cases[] = {{folder.path() + "/missing", "No such file or directory"},
                        {plain, "Permission denied"},
                        {folder.path(), "Is a directory"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    err.clear();
    EXPECT_FALSE(launcher.Launch(Command({c.program}), &err));
    EXPECT_EQ(err, c.reason);
  }
  EXPECT_FALSE(launcher.Launch({}, nullptr));
}

TEST(LauncherTest, WindowsAndDotNetProgramsRunThroughTheirInterpreter) {
  testing::TempWorkFolder folder;
  WriteStandIn(folder, "wine");
  WriteStandIn(folder, "mono");
  // A Windows program need not be executable here; the interpreter reads it.
  std::string bve = folder.Write("sim/bve.exe", "MZ");
  std::string openbve = folder.Write("sim/OpenBve.exe", "MZ");
  const std::string bin = folder.path() + "/bin";
  testing::ScopedEnvironment path("PATH", bin.c_str());

  DetachedLauncher launcher;
  std::string err;
  EXPECT_TRUE(launcher.Launch(
      Command({bve, "/r/kvxtemp.csv", "/d=58302697"}, ProgramKind::kWindows), &err));
  EXPECT_TRUE(launcher.Launch(
      Command({openbve, "/route=/r/kvxtemp.csv", "/train=/t/Sprinter"}, ProgramKind::kDotNet),
      &err));
  WaitForEveryChild();
  EXPECT_EQ(folder.Read("wine.args"), bve + "\n/r/kvxtemp.csv\n/d=58302697\n");
  EXPECT_EQ(folder.Read("mono.args"), openbve + "\n/route=/r/kvxtemp.csv\n/train=/t/Sprinter\n");

  EXPECT_FALSE(
      launcher.Launch(Command({folder.path() + "/sim/gone.exe"}, ProgramKind::kWindows), &err));
  EXPECT_EQ(err, "No such file or directory");
}

TEST(LauncherTest, AMissingInterpreterIsNamed) {
  testing::TempWorkFolder folder;
  std::string bve = folder.Write("sim/bve.exe", "MZ");
  folder.Write("bin/wine", "not executable\n");
  const std::string search = folder.path() + "/bin:" + folder.path() + "/none";
  testing::ScopedEnvironment path("PATH", search.c_str());

  DetachedLauncher launcher;
  std::string err;
  EXPECT_FALSE(launcher.Launch(Command({bve}, ProgramKind::kWindows), &err));
  EXPECT_EQ(err, "wine is not installed.");
  EXPECT_FALSE(launcher.Launch(Command({bve}, ProgramKind::kDotNet), &err));
  EXPECT_EQ(err, "mono is not installed.");
}

}  // namespace
}  // namespace korvex
