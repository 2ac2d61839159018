#include "signals/bitmap_swap.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/paths.h"
#include "signals/signals_test_fixture.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Moves that concern relay.bmp are counted; those whose number is in relayFailures fail.
int relayMoves = 0;
std::set<int> relayFailures;
bool FailingRelayMover(const std::string& from, const std::string& to) {
  bool relay =
      from.find("relay.bmp") != std::string::npos || to.find("relay.bmp") != std::string::npos;
  if (relay && relayFailures.count(++relayMoves)) return false;
  return RenameFile(from, to);
}

// Makes the restore file impossible to create once the exchange has begun.
bool BlockingMover(const std::string& from, const std::string& to) {
  fs::create_directories(fs::path(kRestoreFile) / "blocked");
  return RenameFile(from, to);
}

class BitmapSwapTest : public SignalsTest {
 protected:
  BitmapSwapTest() {
    relayMoves = 0;
    relayFailures.clear();
    work.Write("Sys/Signal3.bmp", "custom signal3");
    work.Write("Sys/relay.bmp", "custom relay");
    work.Write("Sys/signal9.bmp", "custom signal9");  // no twin in the simulator folder
    work.Write("Sys/sigsys.txt", "Sys name\r\n");
    work.Write("Sys/readme.txt", "custom readme");
    work.Write("bve/signal3.bmp", "default signal3");
    work.Write("bve/relay.bmp", "default relay");
    work.Write("bve/readme.txt", "default readme");
    sigsys.name = "Sys name";
    sigsys.folder = "Sys";
    before = Snapshot();
    engaged = before;
    std::swap(engaged["Sys/Signal3.bmp"], engaged["bve/signal3.bmp"]);
    std::swap(engaged["Sys/relay.bmp"], engaged["bve/relay.bmp"]);
    engaged[kRestoreFile] = "Sys";
  }

  // Every file below the working folder with its content; the log aside.
  Files Snapshot() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(work.path())) {
      std::string name = fs::relative(entry.path(), work.path()).generic_string();
      if (entry.is_regular_file() && name != "log.txt") files[name] = work.Read(name);
    }
    return files;
  }

  Files before;
  Files engaged;
};

TEST_F(BitmapSwapTest, EngagingExchangesTheBitmapsWithTwinsAndRestoringUndoesIt) {
  RestoreDefaultSignals();  // a start without a restore file
  EXPECT_EQ(Snapshot(), before);

  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), engaged);  // the simulator's files keep their spelling

  SwapSignalFiles();  // engaging again: restored, then exchanged anew
  EXPECT_EQ(Snapshot(), engaged);

  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(BitmapSwapTest, EngagingAnotherSystemGivesTheFirstItsBitmapsBack) {
  work.Write("Other/RELAY.bmp", "other relay");
  before = Snapshot();
  SwapSignalFiles();
  sigsys.folder = "Other";
  SwapSignalFiles();

  Files expected = before;
  std::swap(expected["Other/RELAY.bmp"], expected["bve/relay.bmp"]);
  expected[kRestoreFile] = "Other";
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(BitmapSwapTest, ALeftoverTemporaryBitmapIsDeleted) {
  work.Write(kTempSwapFile, "stale");
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), engaged);
}

TEST_F(BitmapSwapTest, EachFailureIsReported) {
  sigsys.folder = "Gone";
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), before);

  sigsys.folder = "Sys";
  SetSignalFileMover(BlockingMover);
  SwapSignalFiles();
  engaged.erase(kRestoreFile);
  EXPECT_EQ(Snapshot(), engaged);
  fs::remove_all(fs::path(work.path()) / kRestoreFile);
  SetSignalFileMover(nullptr);
  for (const auto& [name, content] : before) work.Write(name, content);

  work.Write(kRestoreFile, "Gone");
  RestoreDefaultSignals();
  EXPECT_EQ(work.Read(kRestoreFile), "Gone");

  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Error: Could not engage custom signal bitmaps of system:\n\nSys name",
                "Error: Could not write data for restoring signal system!\nYou'll have to swap the "
                "files back to normal manually.\n\nSys",
                "Error: Could not restore default signals.\r\nSwapped signal system seems to have "
                "been removed:\n\nGone",
            }));
}

TEST_F(BitmapSwapTest, AnUnreadableRestoreFileKeepsEverythingAndNothingIsEngaged) {
  fs::create_directories(fs::path(work.path()) / kRestoreFile / "x");
  RestoreDefaultSignals();
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), before);
  const std::string unreadable =
      "Error: Could not read signal swap data.\r\nDefault signals must be restored manually.";
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                unreadable, unreadable,
                "Error: Could not engage custom signal bitmaps of system:\n\nSys name"}));
}

TEST_F(BitmapSwapTest, AnExchangeThatFailsHalfWayIsUndone) {
  for (int step = 1; step <= 3; ++step) {
    relayMoves = 0;
    relayFailures = {step};
    SetSignalFileMover(FailingRelayMover);
    SwapSignalFiles();

    Files expected = before;
    std::swap(expected["Sys/Signal3.bmp"], expected["bve/signal3.bmp"]);
    expected[kRestoreFile] = "Sys\nSignal3.bmp";  // only what was exchanged is given back later
    EXPECT_EQ(Snapshot(), expected) << "step " << step;
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].text,
              "Could not exchange these signal bitmaps; they were left where they were:\n\n"
              "relay.bmp");

    SetSignalFileMover(nullptr);
    RestoreDefaultSignals();
    EXPECT_EQ(Snapshot(), before) << "step " << step;
    ui.entries.clear();
  }
}

TEST_F(BitmapSwapTest, ARealMoveFailureLeavesEveryBitmapInPlace) {
  work.Write(std::string(kTempSwapFile) + "/inside", "a folder in the way");
  before = Snapshot();
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), before);  // nothing exchanged, so no restore file
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("\nrelay.bmp"), std::string::npos);
  EXPECT_NE(ui.entries[0].text.find("\nSignal3.bmp"), std::string::npos);
}

TEST_F(BitmapSwapTest, ABitmapThatCannotBePutBackIsKeptAsTheTemporaryFile) {
  relayFailures = {2, 3};  // the simulator's relay does not move, nor does the custom one back
  SetSignalFileMover(FailingRelayMover);
  SwapSignalFiles();

  std::multiset<std::string> contents, expected;
  for (const auto& [name, content] : Snapshot()) {
    if (name != kRestoreFile) contents.insert(content);
  }
  for (const auto& [name, content] : before) expected.insert(content);
  EXPECT_EQ(contents, expected);  // nothing lost
  EXPECT_EQ(work.Read(kTempSwapFile), "custom relay");
  EXPECT_EQ(work.Read("bve/relay.bmp"), "default relay");
  EXPECT_EQ(
      ui.entries.back().text,
      "A signal bitmap could not be put back after a failed exchange. It is kept as "
      "\"tempswap.bmp\" in the working folder; move it back by hand before the next run:\n\n" +
          JoinPath("Sys", "relay.bmp"));
}

TEST_F(BitmapSwapTest, AnIncompleteRestoreIsKeptAndBlocksTheNextEngagement) {
  SwapSignalFiles();
  relayFailures = {1};
  SetSignalFileMover(FailingRelayMover);
  RestoreDefaultSignals();

  Files expected = before;
  std::swap(expected["Sys/relay.bmp"], expected["bve/relay.bmp"]);
  expected[kRestoreFile] = "Sys\nrelay.bmp";
  EXPECT_EQ(Snapshot(), expected);

  relayFailures = {1, 2};
  relayMoves = 0;
  SwapSignalFiles();  // the restore fails again, so nothing is engaged
  EXPECT_EQ(Snapshot(), expected);

  SetSignalFileMover(nullptr);
  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  const std::string incomplete =
      "Error: Could not restore these default signal bitmaps; \"sigswap.kvx\" is kept so that the "
      "next start tries again:\n\nrelay.bmp";
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                incomplete, incomplete,
                "Error: Could not engage custom signal bitmaps of system:\n\nSys name"}));
}

}  // namespace
}  // namespace korvex
