#include "platform/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace korvex {
namespace {

TEST(LauncherTest, StartsAnExecutableAndRefusesWhatCannotRun) {
  testing::TempWorkFolder folder;
  std::string script = folder.Write("sim.sh", "#!/bin/sh\nexit 0\n");
  std::string plain = folder.Write("plain.txt", "not a program\n");
  chmod(script.c_str(), 0755);

  DetachedLauncher launcher;
  EXPECT_TRUE(launcher.Launch({{script, "route.csv"}, script + " \"route.csv\""}));
  for (const std::string& program : {folder.path() + "/missing", plain, folder.path()})
    EXPECT_FALSE(launcher.Launch({{program}, program})) << program;
  EXPECT_FALSE(launcher.Launch({}));
}

}  // namespace
}  // namespace korvex
