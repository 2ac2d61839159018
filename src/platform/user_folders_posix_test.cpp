#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace korvex {
namespace {

// Sets an environment variable (unsets it for null) until the end of the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(had_ ? old_.c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(UserFoldersTest, HomeFolderIsHomeElseTheAccountsFolder) {
  {
    ScopedEnvironment home("HOME", "/home/driver");
    EXPECT_EQ(HomeFolder(), "/home/driver");
  }
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr || entry->pw_dir == nullptr) GTEST_SKIP() << "no account entry";
  const std::string account = entry->pw_dir;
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
