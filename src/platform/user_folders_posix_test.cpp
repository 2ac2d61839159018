/*
 * Checks how the home, data and simulator folders follow from the environment. Each test sets HOME
 * through ScopedEnvironment before asking for a folder, so the expected paths are fixed text. The
 * account fallback is compared with what getpwuid reports for the running user.
 */
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>

#include "support/scoped_environment.h"

namespace korvex {
namespace {

using testing::ScopedEnvironment;

TEST(UserFoldersTest, HomeFolderIsHomeElseTheAccountsFolder) {
  {
    ScopedEnvironment home("HOME", "/home/driver");
    EXPECT_EQ(HomeFolder(), "/home/driver");
  }
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr || entry->pw_dir == nullptr) GTEST_SKIP() << "no account entry";
  // Copied into a string because getpwuid may reuse its storage, and HomeFolder calls it again in
  // the loop below.
  const std::string account = entry->pw_dir;
  // Unset and empty must give the same folder. The cast lets the list deduce one element type,
  // which nullptr beside a literal would not.
  for (const char* value : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(value ? "empty" : "unset");
    ScopedEnvironment home("HOME", value);
    EXPECT_EQ(HomeFolder(), account);
  }
}

TEST(UserFoldersTest, DataFolderIsAnAbsoluteXdgDataHomeElseInTheHomeFolder) {
  ScopedEnvironment home("HOME", "/home/driver");
  struct Case {
    const char* datahome;
    const char* folder;
  } cases[] = {
      {"/srv/data", "/srv/data"},
      {nullptr, "/home/driver/.local/share"},
      {"", "/home/driver/.local/share"},
      {"relative/data", "/home/driver/.local/share"},  // not absolute: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datahome ? c.datahome : "unset");
    ScopedEnvironment datahome("XDG_DATA_HOME", c.datahome);
    EXPECT_EQ(DesktopDataFolder(), c.folder);
  }
}

TEST(UserFoldersTest, DefaultSimulatorFoldersLieInTheHomeFolder) {
  ScopedEnvironment home("HOME", "/home/driver");
  SimulatorFolders defaults = DefaultSimulatorFolders();
  EXPECT_EQ(defaults.bvefolder, "/home/driver/bve");
  EXPECT_EQ(defaults.routefolder, "/home/driver/bve/railway/route");
  EXPECT_EQ(defaults.trainfolder, "/home/driver/bve/train");
  EXPECT_EQ(defaults.bveexe, "bve.exe");
}

}  // namespace
}  // namespace korvex
