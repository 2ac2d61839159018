#include "signals/bitmap_swap.h"

#include <set>

#include "platform/paths.h"
#include "signals/bitmap_swap_test_fixture.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

// Renames that concern relay.bmp are counted; those whose number is in relayFailures fail.
int relayMoves = 0;
std::set<int> relayFailures;
bool FailRelayMoves(FileChange change, const std::string& from, const std::string& to) {
  return change == FileChange::kRename &&
         (from.find("relay.bmp") != std::string::npos ||
          to.find("relay.bmp") != std::string::npos) &&
         relayFailures.count(++relayMoves) > 0;
}

// Each test starts with no relay move counted and none to fail.
class BitmapSwapTest : public BitmapSwapFixture {
 protected:
  BitmapSwapTest() {
    relayMoves = 0;
    relayFailures.clear();
  }
};

// The restore record cannot be written from its writeFailsAt-th write on (a full disk).
int writes = 0;
int writeFailsAt = 0;
bool FailRecordWrites(FileChange change, const std::string& path, const std::string&) {
  return change == FileChange::kWrite && path == kRestoreFile && ++writes >= writeFailsAt;
}

TEST_F(BitmapSwapTest, EngagingExchangesTheBitmapsWithTwinsAndRestoringUndoesIt) {
  RestoreDefaultSignals();  // a start without a restore file
  EXPECT_EQ(Snapshot(), before);

  EXPECT_TRUE(SwapSignalFiles());
  EXPECT_EQ(Snapshot(), engaged);  // the simulator's files keep their spelling
  EXPECT_EQ(States(), "Sys Signal3.bmp:exchanged relay.bmp:exchanged");

  EXPECT_TRUE(SwapSignalFiles());  // engaging again: restored, then exchanged anew
  EXPECT_EQ(Snapshot(), engaged);

  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(States(), "none");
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
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_EQ(States(), "Other RELAY.bmp:exchanged");
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(BitmapSwapTest, ALeftoverTemporaryBitmapThatNoRecordNamesIsDeleted) {
  work.Write(kTempSwapFile, "stale");
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), engaged);
}

// The record is on the disk before the first move, naming every bitmap the exchange covers.
std::string recordAtFirstMove;
bool ReadRecordAtFirstMove(FileChange change, const std::string&, const std::string&) {
  if (change == FileChange::kRename && recordAtFirstMove.empty()) {
    ReadWholeFile(kRestoreFile, recordAtFirstMove);
  }
  return false;
}

TEST_F(BitmapSwapTest, TheRecordIsWrittenBeforeTheFirstMove) {
  recordAtFirstMove.clear();
  SetFileFaultForTesting(ReadRecordAtFirstMove);
  const bool signal3First = Signal3First();
  SwapSignalFiles();
  std::string first = signal3First ? "engage-1 " : "default  ";
  std::string second = signal3First ? "default  " : "engage-1 ";
  EXPECT_NE(recordAtFirstMove.find("\nsystem Sys\n"), std::string::npos) << recordAtFirstMove;
  EXPECT_NE(recordAtFirstMove.find("\n" + first + " Signal3.bmp\tsignal3.bmp\n"), std::string::npos)
      << recordAtFirstMove;
  EXPECT_NE(recordAtFirstMove.find("\n" + second + " relay.bmp\trelay.bmp\n"), std::string::npos)
      << recordAtFirstMove;
}

TEST_F(BitmapSwapTest, EachFailureIsReported) {
  sigsys.folder = "Gone";
  EXPECT_TRUE(SwapSignalFiles());  // the run goes on without the system's bitmaps
  EXPECT_EQ(Snapshot(), before);

  work.Write(kRestoreFile, "Gone");
  RestoreDefaultSignals();
  EXPECT_EQ(work.Read(kRestoreFile), "Gone");

  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Error: Could not engage custom signal bitmaps of system:\n\nSys name",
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

// A full disk: the record cannot be created, or a later state word cannot be written. Either way
// nothing stays exchanged, no record stays, and the simulator must not be started.
TEST_F(BitmapSwapTest, ARecordThatCannotBeWrittenUndoesTheExchange) {
  for (int failsAt : {1, 2, 3, 5, 7}) {
    SCOPED_TRACE(failsAt);
    Lay(before);
    ui.entries.clear();
    writes = 0;
    writeFailsAt = failsAt;
    SetFileFaultForTesting(FailRecordWrites);
    EXPECT_FALSE(SwapSignalFiles());
    SetFileFaultForTesting(nullptr);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(States(), "none");
    ASSERT_FALSE(ui.entries.empty());
    EXPECT_EQ(ui.entries[0].text,
              "Could not write data for restoring signal system, so its signal bitmaps were left "
              "where they were and the simulator is not started:\n\nSys");
  }
}

TEST_F(BitmapSwapTest, AnExchangeThatFailsHalfWayIsUndone) {
  for (int move = 1; move <= 3; ++move) {
    SCOPED_TRACE(move);
    relayMoves = 0;
    relayFailures = {move};
    SetFileFaultForTesting(FailRelayMoves);
    EXPECT_TRUE(SwapSignalFiles());

    Files expected = before;
    std::swap(expected["Sys/Signal3.bmp"], expected["bve/signal3.bmp"]);
    EXPECT_EQ(Snapshot(), expected);
    // Only what was exchanged is given back later.
    EXPECT_EQ(States(), "Sys Signal3.bmp:exchanged relay.bmp:default");
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].text,
              "Could not exchange these signal bitmaps; they were left where they were:\n\n"
              "relay.bmp");

    SetFileFaultForTesting(nullptr);
    RestoreDefaultSignals();
    EXPECT_EQ(Snapshot(), before);
    ui.entries.clear();
  }
}

TEST_F(BitmapSwapTest, ARealMoveFailureLeavesEveryBitmapInPlace) {
  work.Write(std::string(kTempSwapFile) + "/inside", "a folder in the way");
  before = Snapshot();
  SwapSignalFiles();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(States(), "none");  // nothing exchanged, so nothing engaged
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_NE(ui.entries[0].text.find("\nrelay.bmp"), std::string::npos);
  EXPECT_NE(ui.entries[0].text.find("\nSignal3.bmp"), std::string::npos);
}

TEST_F(BitmapSwapTest, ABitmapThatCannotBePutBackIsRecordedAndTheNextStartPutsItBack) {
  relayFailures = {2, 3};  // the simulator's relay does not move, nor does the custom one back
  SetFileFaultForTesting(FailRelayMoves);
  const bool signal3First = Signal3First();
  SwapSignalFiles();
  EXPECT_EQ(work.Read(kTempSwapFile), "custom relay");
  EXPECT_EQ(work.Read("bve/relay.bmp"), "default relay");
  // The stranded bitmap stops the rest, so Signal3.bmp is exchanged only when it came first.
  EXPECT_EQ(States(), std::string("Sys Signal3.bmp:") + (signal3First ? "exchanged" : "default") +
                          " relay.bmp:engage-1");
  EXPECT_EQ(ui.entries.back().text,
            "A signal bitmap could not be put back after a failed exchange. It is kept as "
            "\"tempswap.bmp\" in the working folder, and \"sigswap.kvx\" records it, so that the "
            "next start puts it back:\n\n" +
                JoinPath("Sys", "relay.bmp"));

  SetFileFaultForTesting(nullptr);
  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(States(), "none");
}

TEST_F(BitmapSwapTest, AnIncompleteRestoreIsKeptAndBlocksTheNextEngagement) {
  SwapSignalFiles();
  relayFailures = {1};
  SetFileFaultForTesting(FailRelayMoves);
  RestoreDefaultSignals();

  Files expected = before;
  std::swap(expected["Sys/relay.bmp"], expected["bve/relay.bmp"]);
  EXPECT_EQ(Snapshot(), expected);
  EXPECT_EQ(States(), "Sys Signal3.bmp:default relay.bmp:exchanged");

  relayFailures = {1, 2};
  relayMoves = 0;
  SwapSignalFiles();  // the restore fails again, so nothing is engaged
  EXPECT_EQ(Snapshot(), expected);

  SetFileFaultForTesting(nullptr);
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
