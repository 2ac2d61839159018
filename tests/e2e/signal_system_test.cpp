// "Start BVE" with the demo's custom signal system: the bitmaps are exchanged, the route's signals
// are written through the system's templates, the simulator is started, and the next start puts
// every bitmap back byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/paths.h"
#include "signals/restore_record.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::CliResult;
using testing::RunCli;

std::map<std::string, std::string> Bitmaps(const fs::path& folder) {
  std::map<std::string, std::string> bitmaps;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".bmp") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    bitmaps[entry.path().filename().string()] = s.str();
  }
  return bitmaps;
}

class DemoSignalSystemTest : public ::testing::Test {
 protected:
  DemoSignalSystemTest() {
    fs::copy(fs::path(testing::SourceDir()) / "examples/demo", folder.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The demo's stand-in simulator is a shell script; every system can start this one.
    testing::InstallStandInSimulator(folder, "bve/bve.sh");
    simulator = Bitmaps(fs::path(folder.path()) / "bve");
    system = Bitmaps(fs::path(folder.path()) / "DemoLights");
  }

  testing::TempWorkFolder folder;
  std::map<std::string, std::string> simulator;
  std::map<std::string, std::string> system;
};

TEST_F(DemoSignalSystemTest, StartBveEngagesTheSystemAndTheNextStartRestoresIt) {
  ASSERT_FALSE(simulator.empty());
  ASSERT_EQ(simulator.size(), system.size());
  CliResult r = RunCli({"--quiet", "--seed", "3", "--train", "DemoTrain", "--signalling", "light",
                        "--start", "--signal-system", "Demo Lights", "bve/railway/route/demo.csv"});
  ASSERT_EQ(r.status, 0) << r.err;

  // The simulator folder holds the system's bitmaps now, and the system folder the simulator's.
  EXPECT_EQ(Bitmaps(fs::path(folder.path()) / "bve"), system);
  EXPECT_EQ(Bitmaps(fs::path(folder.path()) / "DemoLights"), simulator);
  RestoreRecord record;
  std::string offending;
  ASSERT_EQ(ParseRestoreRecord(folder.Read("sigswap.kvx"), record, offending),
            RecordReading::kRead);
  EXPECT_EQ(record.folder, "DemoLights");
  EXPECT_EQ(record.bitmaps.size(), system.size());
  for (const RecordedBitmap& bitmap : record.bitmaps) {
    EXPECT_EQ(bitmap.state, BitmapState::kExchanged) << bitmap.name;
  }
  EXPECT_FALSE(folder.Exists("tempswap.bmp"));

  std::string route = folder.Read("bve/railway/route/kvxtemp.csv");
  // The route's own signal commands are replaced by the templates; its aspect speeds by the
  // system's speed text at the end; the preceding train still follows the signals.
  EXPECT_EQ(route.find(".signal 3;A1"), std::string::npos) << route;
  EXPECT_EQ(route.find(".signal(1) 45"), std::string::npos) << route;
  EXPECT_NE(route.find(".signal(1) 40"), std::string::npos) << route;
  EXPECT_NE(route.find(".pretrain"), std::string::npos) << route;
  const std::string launched =
      JoinPath("bve", "bve.sh") + " \"" + JoinPath("bve/railway/route", "kvxtemp.csv") + "\"";
  EXPECT_NE(folder.Read("log.txt").find(launched), std::string::npos) << folder.Read("log.txt");

  // The next start, whatever the run, restores first.
  r = RunCli({"--quiet", "--train", "DemoTrain", "--signal-system", "BVE Default",
              "bve/railway/route/demo.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bitmaps(fs::path(folder.path()) / "bve"), simulator);
  EXPECT_EQ(Bitmaps(fs::path(folder.path()) / "DemoLights"), system);
  EXPECT_FALSE(folder.Exists("sigswap.kvx"));
}

TEST_F(DemoSignalSystemTest, ProcessOnlyWritesTheSameSignalsWithoutExchangingBitmaps) {
  CliResult r = RunCli({"--quiet", "--seed", "3", "--train", "DemoTrain", "--signal-system",
                        "Demo Lights", "bve/railway/route/demo.csv"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Bitmaps(fs::path(folder.path()) / "bve"), simulator);
  EXPECT_FALSE(folder.Exists("sigswap.kvx"));
  std::string route = folder.Read("bve/railway/route/kvxtemp.csv");
  EXPECT_EQ(route.find(".signal 3;A1"), std::string::npos) << route;
  EXPECT_NE(route.find(".signal(1) 40"), std::string::npos) << route;
}

}  // namespace
}  // namespace korvex
