// korvex-cli over bad files and folders around the route: every run ends, with its message on
// standard error and its exit status, and no file but Korvex's own outputs is changed, lost or
// left behind. Links to nothing, FIFOs and devices in place of files, files without read
// permission, a folder that another Korvex holds, an output or configuration that cannot be
// written, signal systems that cannot be used or restored, and what an earlier run left.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/bad_input_support.h"
#include "platform/folder_lock.h"
#include "signals/restore_record.h"
#include "support/cli_runner.h"
#include "support/special_files.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;
using testing::BadInputCase;
using testing::BinaryBytes;
using testing::BoundedRunCli;
using testing::CheckBadInput;
using testing::CliResult;
using testing::Error;
using testing::kCpuSecondsPerRun;
using testing::kOutput;
using testing::kPreprocessingFailed;
using testing::Snapshot;
using testing::Take;
using testing::TempWorkFolder;
using testing::Write;

const std::string kNoSignals =
    "The signal system defines no signals (its sigsys.txt has no #signaldef# text), so the route "
    "is written without signals:";

// A short route that reads cleanly, for the cases where the route is not the bad input.
const std::string kGoodRoute = "With Track\r\n0,\r\n50, .Signal 3;A;-3;1,\r\n100, .Limit 40,\r\n";

// A working folder with a configuration that names the simulator folder bve/ (its signal bitmap
// and a stand-in simulator that does nothing) and the signal system "Test Lights" in Lights/.
// engaged: the bitmaps stand exchanged, as a run with the system leaves them.
void InstallSignalSystem(const TempWorkFolder& folder, bool engaged) {
  Write(folder, "kvx10_2.cfg",
        "bve\r\nout\r\ntrain\r\nsim.sh\r\n0 0 0 0 0 0\r\n650 653 700 20 710\r\n0 0 59400 0\r\n"
        "BVE Default");
  testing::InstallStandInSimulator(folder, "bve/sim.sh");
  // "\247" is the byte 0xA7 that marks a placeholder (signal, number, separator, label, comma).
  Write(folder, "Lights/sigsys.txt",
        "Test Lights\r\nA system for the test.\r\n#end#\r\n"
        "#signaldef#\247s\247a\247p\247n\247e#end#\r\n#relaydef#\247r\247x\247e#end#\r\n"
        "#speeds#.signal(0) 0,#end#\r\n");
  Write(folder, "bve/signal3.bmp", engaged ? "system bitmap" : "simulator bitmap");
  Write(folder, "Lights/signal3.bmp", engaged ? "simulator bitmap" : "system bitmap");
  if (engaged) Write(folder, "sigswap.kvx", "Lights");
}

// The restore record of the system in folder with one bitmap of that name.
std::string RecordText(const std::string& folder, const std::string& bitmap, BitmapState state) {
  RestoreRecord record{folder, {{bitmap, bitmap, state}}};
  return RestoreRecordText(record);
}

// A folder named "tempswap.bmp" in the working folder: no bitmap can be moved to that name, so
// every exchange fails at its first step.
void BlockExchanges(const TempWorkFolder& folder) {
  fs::create_directories(fs::path(folder.path()) / "tempswap.bmp");
}

std::vector<BadInputCase> Cases() {
  const std::vector<std::string> outputs = {"kvx.tmp", kOutput};
  return {
      {"route folder that cannot be written",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         Write(f, "notafolder", "a file, not a folder");
       },
       {"--route-folder", "notafolder", "route/ok.csv"},
       1,
       Error("Could not write the file:", "notafolder/kvxtemp.csv"),
       {"kvx.tmp"}},
      {"configuration file that cannot be saved",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         fs::create_directories(fs::path(f.path()) / "kvx10_2.cfg");
       },
       {"--save", "route/ok.csv"},
       3,
       Error("Could not read the configuration file, so the default folders are used:",
             "{dir}/kvx10_2.cfg") +
           Error("Could not write the file:", "{dir}/kvx10_2.cfg"),
       outputs},
      {"signal bitmaps that cannot be exchanged",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, false);
         BlockExchanges(f);
       },
       {"--start", "--signal-system", "Test Lights", "route/ok.csv"},
       3,
       Error("Could not exchange these signal bitmaps; they were left where they were:",
             "signal3.bmp"),
       outputs},
      // Without a signal template the route gets no signals, which the user must be told.
      {"signal system without sections",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, false);
         Write(f, "Lights/sigsys.txt", "Test Lights\r\nNo sections at all.\r\n");
       },
       {"--signal-system", "Test Lights", "route/ok.csv"},
       3,
       Error(kNoSignals, "Test Lights"),
       outputs,
       {},
       {"100,.limit 40,"},
       {".signal"}},
      {"binary signal-system definition",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, false);
         Write(f, "Lights/sigsys.txt", "Test Lights\r\n" + BinaryBytes(4096));
       },
       {"--signal-system", "Test Lights", "route/ok.csv"},
       3,
       Error(kNoSignals, "Test Lights"),
       outputs,
       {},
       {"100,.limit 40,"},
       {".signal"}},
      // A failed run leaves no result of an earlier one behind.
      {"stale kvx.tmp and output route",
       [](const TempWorkFolder& f) {
         Write(f, "kvx.tmp", "&an intermediate file of an earlier run\r\n");
         Write(f, kOutput, "\r\nwith track\r\n0,\r\nroute.developerid 58302697");
       },
       {"route/missing.csv"},
       1,
       Error("Could not read the route:", "route/missing.csv"),
       {},
       {{"kvx.tmp", std::nullopt}, {kOutput, std::nullopt}}},
      {"stale sigswap.kvx",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, true);
       },
       {"route/ok.csv"},
       0,
       "",
       outputs,
       {{"sigswap.kvx", std::nullopt},
        {"bve/signal3.bmp", "file simulator bitmap"},
        {"Lights/signal3.bmp", "file system bitmap"}}},
      {"stale sigswap.kvx whose bitmaps cannot be put back",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         InstallSignalSystem(f, true);
         BlockExchanges(f);
       },
       {"route/ok.csv"},
       3,
       Error("Could not restore these default signal bitmaps; \"sigswap.kvx\" is kept so that the "
             "next start tries again:",
             "signal3.bmp"),
       outputs,
       // Written anew in this Korvex's format, which records each bitmap's state.
       {{"sigswap.kvx", "file " + RecordText("Lights", "signal3.bmp", BitmapState::kExchanged)}}},
      {"stale sigswap.kvx of a removed system",
       [](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         Write(f, "sigswap.kvx", "Gone");
       },
       {"route/ok.csv"},
       3,
       Error("Could not restore default signals.\r\nSwapped signal system seems to have been "
             "removed:",
             "Gone"),
       outputs},
  };
}

TEST(BadInput, EveryRunOverBadFilesEndsWithItsMessageAndTouchesNothingElse) {
  for (const BadInputCase& c : Cases()) CheckBadInput(c);
}

TEST(BadInput, ALinkToNothingIsReportedAsUnreadable) {
  {
    TempWorkFolder probe;
    std::error_code error;
    fs::create_symlink("nowhere.csv", "probe.csv", error);
    if (error)
      GTEST_SKIP() << "no symbolic links on this system (Wine has none): " << error.message();
  }
  CheckBadInput({"unreadable route (a link to nothing)",
                 [](const TempWorkFolder& f) {
                   fs::create_symlink("nowhere.csv", fs::path(f.path()) / "route/gone.csv");
                 },
                 {"route/gone.csv"},
                 1,
                 Error("Could not read the route:", "route/gone.csv")});
}

// Neither is a file to read: a FIFO without a writer would block the open, a device never ends.
std::vector<BadInputCase> FifoCases() {
  auto fifo = [](const TempWorkFolder& f, const std::string& name) {
    ASSERT_TRUE(testing::MakeFifo(f, name)) << name;
  };
  const std::vector<std::string> outputs = {"kvx.tmp", kOutput};
  return {
      {"FIFO in place of the route",
       [=](const TempWorkFolder& f) { fifo(f, "route/fifo.csv"); },
       {"route/fifo.csv"},
       1,
       Error("Could not read the route:", "route/fifo.csv")},
      {"FIFO as an included file",
       [=](const TempWorkFolder& f) {
         fifo(f, "route/fifo.csv");
         Write(f, "route/inc.csv", "With Track\r\n0,\r\n#include<fifo.csv>\r\n100, .Limit 40,\r\n");
       },
       {"route/inc.csv"},
       3,
       Error("#include command, the file cannot be read.", "route/fifo.csv") + kPreprocessingFailed,
       outputs},
      {"FIFO as the configuration file",
       [=](const TempWorkFolder& f) {
         Write(f, "route/ok.csv", kGoodRoute);
         fifo(f, "kvx10_2.cfg");
       },
       {"route/ok.csv"},
       3,
       Error("Could not read the configuration file, so the default folders are used:",
             "{dir}/kvx10_2.cfg"),
       outputs},
  };
}

TEST(BadInput, AFifoIsNeverWaitedFor) {
  {
    TempWorkFolder probe;
    if (!testing::MakeFifo(probe, "probe"))
      GTEST_SKIP() << "no FIFOs in this system's folders (Windows keeps none there)";
  }
  for (const BadInputCase& c : FifoCases()) CheckBadInput(c);
}

TEST(BadInput, ADeviceInPlaceOfTheRouteIsNotRead) {
  CheckBadInput({"device in place of the route",
                 testing::PlaceDevice,
                 {testing::kDeviceRoute},
                 1,
                 Error("Could not read the route:", testing::kDeviceRoute)});
}

TEST(BadInput, AFileWithoutReadPermissionIsReportedAsUnreadable) {
  TempWorkFolder folder;
  std::string route = folder.Write("route/locked.csv", kGoodRoute);
  fs::permissions(route, fs::perms::none);
  if (access(route.c_str(), R_OK) == 0) {
    GTEST_SKIP() << "the file stays readable for this user (root, or anyone on Windows)";
  }
  CliResult r =
      BoundedRunCli({"--quiet", "--train", "T", "--route-folder", ".", route}, kCpuSecondsPerRun);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, Error("Could not read the route:", route));
  fs::permissions(route, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder.Read("route/locked.csv"), kGoodRoute);
  EXPECT_FALSE(folder.Exists("kvxtemp.csv"));
}

// Another Korvex holds the folder (here this test): a run waits a moment, then gives up without
// restoring the engaged bitmaps or touching anything else.
TEST(BadInput, ARunInAFolderThatAnotherKorvexUsesTouchesNothing) {
  TempWorkFolder folder;
  folder.Write("route/ok.csv", kGoodRoute);
  InstallSignalSystem(folder, true);
  FolderLock other;
  ASSERT_EQ(other.TryLock("kvx.lock"), FolderLock::Attempt::kTaken);
  Snapshot before = Take(folder.path());
  CliResult r = BoundedRunCli(
      {"--quiet", "--train", "T", "--start", "--signal-system", "Test Lights", "route/ok.csv"},
      kCpuSecondsPerRun);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: Korvex is already running in this folder.\n");
  EXPECT_EQ(Take(folder.path()), before);
}

// A file where the route folder should be: on every system no output can be written there.
TEST(BadInput, AStartWhoseOutputCannotBeWrittenExitsWithOne) {
  TempWorkFolder folder;
  folder.Write("route/ok.csv", kGoodRoute);
  InstallSignalSystem(folder, false);
  folder.Write("notafolder", "a file, not a folder");
  CliResult r = BoundedRunCli(
      {"--quiet", "--train", "T", "--start", "--route-folder", "notafolder", "route/ok.csv"},
      kCpuSecondsPerRun);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, Error("Could not write the file:", "notafolder/kvxtemp.csv"));
  EXPECT_EQ(folder.Read("notafolder"), "a file, not a folder");
}

}  // namespace
}  // namespace korvex
