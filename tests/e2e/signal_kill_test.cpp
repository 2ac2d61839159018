// A real kill -9 of "korvex-cli --start" while it exchanges the bitmaps of a large signal system,
// or while the next start gives them back: the run after it leaves every bitmap byte for byte where
// it belongs. The kill comes from the tests' build of korvex-cli itself right after a given number
// of renames (RunKillingCli), so that it falls at the same moment every time.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "signals/restore_record.h"
#include "support/cli_runner.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;
using testing::ReadFile;
using testing::RunCli;

constexpr int kBitmaps = 2000;
// An exchange of one bitmap is three renames.
constexpr int kRenamesPerBitmap = 3;

using Files = std::map<std::string, std::string>;

const std::vector<std::string> kStartArgs = {
    "--quiet", "--train", "T", "--start", "--signal-system", "Kill Lights", "route/ok.csv"};

class SignalKillTest : public ::testing::Test {
 protected:
  SignalKillTest() {
    folder.Write("kvx10_2.cfg",
                 "bve\r\nout\r\ntrain\r\nsim.sh\r\n0 0 0 0 0 0\r\n650 653 700 20 710\r\n"
                 "0 0 59400 0\r\nBVE Default");
    testing::InstallStandInSimulator(folder, "bve/sim.sh");
    folder.Write("Lights/sigsys.txt", "Kill Lights\r\n#end#\r\n#signaldef#.signal 3,#end#\r\n");
    for (int i = 0; i < kBitmaps; ++i) {
      std::string number = std::to_string(i);
      std::string name = (i % 5 == 0 ? "relay" : "signal") + number + ".bmp";
      // Every seventh the simulator spells in capitals; its spelling must survive.
      std::string twin = name;
      if (i % 7 == 0) {
        for (char& c : twin) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      }
      folder.Write("Lights/" + name, "system bitmap " + number);
      folder.Write("bve/" + twin, "simulator bitmap " + number);
    }
    folder.Write("out/.keep", "");
    folder.Write("route/ok.csv", "With Track\r\n0,\r\n50, .Signal 3;A;-3;1,\r\n100,\r\n");
    before = Snapshot();
  }

  // Every file of the working folder but the run's own outputs.
  Files Snapshot() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
      std::string name = fs::relative(entry.path(), folder.path()).generic_string();
      if (!entry.is_regular_file() || name == "log.txt" || name == "kvx.tmp" ||
          name == "kvx.lock" || name.rfind("out/", 0) == 0) {
        continue;
      }
      files[name] = ReadFile(entry.path().string());
    }
    return files;
  }

  CliResult Start() const { return RunCli(kStartArgs); }

  CliResult StartKilledAfter(int renames) const {
    return testing::RunKillingCli(renames, kStartArgs);
  }

  // How many bitmaps the restore record has in each state word.
  std::map<std::string, int> RecordedStates() const {
    RestoreRecord record;
    std::string offending;
    std::map<std::string, int> states;
    if (ParseRestoreRecord(folder.Read("sigswap.kvx"), record, offending) == RecordReading::kRead) {
      for (const RecordedBitmap& bitmap : record.bitmaps)
        ++states[std::string(StateWord(bitmap.state))];
    }
    return states;
  }

  // The next run, with the simulator's own signals: it restores first.
  void ExpectTheNextRunPutsEverythingBack() const {
    CliResult r = RunCli({"--quiet", "--train", "T", "route/ok.csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Snapshot() == before) << "a bitmap is not where it belongs";
    EXPECT_FALSE(folder.Exists("sigswap.kvx"));
    EXPECT_FALSE(folder.Exists("tempswap.bmp"));
  }

  testing::TempWorkFolder folder;
  Files before;
};

TEST_F(SignalKillTest, AKillDuringTheExchangeLosesNoBitmap) {
  // After the first, the second and the last move of the 1001st bitmap.
  for (int move = 1; move <= kRenamesPerBitmap; ++move) {
    SCOPED_TRACE(move);
    CliResult r = StartKilledAfter(1000 * kRenamesPerBitmap + move);
    EXPECT_EQ(r.status, -1) << "not killed: " << r.err;
    std::map<std::string, int> states = RecordedStates();
    EXPECT_EQ(states["exchanged"], 1000);
    EXPECT_EQ(states["default  "], kBitmaps - 1001);
    ExpectTheNextRunPutsEverythingBack();
  }
}

TEST_F(SignalKillTest, AKillDuringTheRestoreLosesNoBitmap) {
  CliResult r;
  {
    // No variable of the environment makes the shipped korvex-cli kill itself.
    testing::ScopedEnvironment hook("KORVEX_TEST_KILL_AFTER_RENAMES", "1");
    r = Start();
  }
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(RecordedStates()["exchanged"], kBitmaps);
  // The next start gives the bitmaps back first; it is killed in the middle of that.
  r = StartKilledAfter(700 * kRenamesPerBitmap + 2);
  EXPECT_EQ(r.status, -1) << "not killed: " << r.err;
  std::map<std::string, int> states = RecordedStates();
  EXPECT_EQ(states["default  "], 700);
  EXPECT_EQ(states["restore-1"], 1);
  ExpectTheNextRunPutsEverythingBack();
}

}  // namespace
}  // namespace korvex
