#include "signals/bitmap_swap.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/files.h"
#include "signals/bitmap_exchange.h"
#include "signals/restore_record.h"
#include "signals/signals_test_fixture.h"

namespace korvex {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Renames that concern relay.bmp are counted; those whose number is in relayFailures fail.
int relayMoves = 0;
std::set<int> relayFailures;
bool FailRelayMoves(FileChange change, const std::string& from, const std::string& to) {
  return change == FileChange::kRename &&
         (from.find("relay.bmp") != std::string::npos ||
          to.find("relay.bmp") != std::string::npos) &&
         relayFailures.count(++relayMoves) > 0;
}

// A process killed just before its killAt-th change to a file: that change and every later one
// never happen.
int changes = 0;
int killAt = 0;
bool KillBeforeChange(FileChange, const std::string&, const std::string&) {
  return ++changes >= killAt;
}

// The restore record cannot be written from its writeFailsAt-th write on (a full disk).
int writes = 0;
int writeFailsAt = 0;
bool FailRecordWrites(FileChange change, const std::string& path, const std::string&) {
  return change == FileChange::kWrite && path == kRestoreFile && ++writes >= writeFailsAt;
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
  }

  // Every file below the working folder with its content; the log and the restore record aside
  // (States shows the record).
  Files Snapshot() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(work.path())) {
      std::string name = fs::relative(entry.path(), work.path()).string();
      if (entry.is_regular_file() && name != "log.txt" && name != kRestoreFile) {
        files[name] = work.Read(name);
      }
    }
    return files;
  }

  // Makes the working folder hold exactly files (and no restore record).
  void Lay(const Files& files) const {
    for (const auto& entry : fs::directory_iterator(work.path())) fs::remove_all(entry.path());
    for (const auto& [name, content] : files) work.Write(name, content);
  }

  // The restore record's system folder and bitmap states ("name:state" in the order of the
  // names), or "none" without a record.
  std::string States() const {
    if (!work.Exists(kRestoreFile)) return "none";
    RestoreRecord record;
    std::string offending;
    if (ParseRestoreRecord(work.Read(kRestoreFile), record, offending) != RecordReading::kRead) {
      return "unreadable";
    }
    std::string states = record.folder;
    std::sort(record.bitmaps.begin(), record.bitmaps.end(),
              [](const RecordedBitmap& a, const RecordedBitmap& b) { return a.name < b.name; });
    for (const RecordedBitmap& bitmap : record.bitmaps) {
      states += " " + bitmap.name + ":" + std::string(StateWord(bitmap.state));
      states.erase(states.find_last_not_of(' ') + 1);
    }
    return states;
  }

  // Lays start and runs run killed just before its killAt-th change to a file, for killAt = 1, 2,
  // ... until a run makes fewer changes; after each, the next start must leave every bitmap as
  // it was before any exchange. Returns the number of changes the whole run makes.
  template <typename Run>
  int KillAtEveryMoment(const Files& start, Run run) {
    for (killAt = 1;; ++killAt) {
      SCOPED_TRACE(killAt);
      Lay(start);
      changes = 0;
      SetFileFaultForTesting(KillBeforeChange);
      run();
      SetFileFaultForTesting(nullptr);
      ui.entries.clear();
      RestoreDefaultSignals();
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(States(), "none");
      EXPECT_EQ(Messages(), std::vector<std::string>{});
      if (changes < killAt) return changes;
    }
  }

  // Whether the system folder's listing, and so the exchange, has Signal3.bmp before relay.bmp.
  static bool Signal3First() {
    std::vector<std::string> names = ListFolder("Sys");
    return std::find(names.begin(), names.end(), "Signal3.bmp") <
           std::find(names.begin(), names.end(), "relay.bmp");
  }

  Files before;
  Files engaged;
};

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
  SwapSignalFiles();
  std::string first = Signal3First() ? "engage-1 " : "default  ";
  std::string second = Signal3First() ? "default  " : "engage-1 ";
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
  SwapSignalFiles();
  EXPECT_EQ(work.Read(kTempSwapFile), "custom relay");
  EXPECT_EQ(work.Read("bve/relay.bmp"), "default relay");
  EXPECT_EQ(States(), "Sys Signal3.bmp:exchanged relay.bmp:engage-1");
  EXPECT_EQ(ui.entries.back().text,
            "A signal bitmap could not be put back after a failed exchange. It is kept as "
            "\"tempswap.bmp\" in the working folder, and \"sigswap.kvx\" records it, so that the "
            "next start puts it back:\n\nSys/relay.bmp");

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

// A kill just before any change of an engagement or of a restore, then the next start: every
// bitmap is back where it belongs.
TEST_F(BitmapSwapTest, TheNextStartRepairsAnEngagementKilledAtAnyMoment) {
  int moments = KillAtEveryMoment(before, [] { SwapSignalFiles(); });
  EXPECT_GT(moments, 10);  // the record's creation, six moves, the state words
}

TEST_F(BitmapSwapTest, TheNextStartRepairsARestoreKilledAtAnyMoment) {
  SwapSignalFiles();
  Files engagedWithRecord = engaged;
  engagedWithRecord[kRestoreFile] = work.Read(kRestoreFile);
  int moments = KillAtEveryMoment(engagedWithRecord, [] { RestoreDefaultSignals(); });
  EXPECT_GT(moments, 10);
}

// A move to another file system copies the file, renames the copy into place and then deletes the
// source: a kill before the deletion leaves the bitmap under both names.
TEST_F(BitmapSwapTest, AMoveThatLeftACopyBehindIsFinished) {
  struct Case {
    const char* state;
    const char* system;     // Sys/relay.bmp, "" for none
    const char* simulator;  // bve/relay.bmp
    const char* temporary;
  } cases[] = {
      {"engage-1 ", "custom relay", "default relay", "custom relay"},   // first move
      {"engage-1 ", "default relay", "default relay", "custom relay"},  // second move
      {"engage-2 ", "default relay", "custom relay", "custom relay"},   // last move
      {"restore-1", "default relay", "custom relay", "default relay"},
      {"restore-1", "custom relay", "custom relay", "default relay"},
      {"restore-2", "custom relay", "default relay", "default relay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + c.system);
    Files files = before;
    files["Sys/relay.bmp"] = c.system;
    files["bve/relay.bmp"] = c.simulator;
    files[kTempSwapFile] = c.temporary;
    Lay(files);
    RestoreRecord record{"Sys", {{"relay.bmp", "relay.bmp", BitmapState::kDefault}}};
    std::string text = RestoreRecordText(record);
    text.replace(record.bitmaps[0].at, kStateWordLength, c.state);
    work.Write(kRestoreFile, text);
    RestoreDefaultSignals();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(States(), "none");
  }
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(BitmapSwapTest, AnEarlierKorvexsRecordIsStillRestored) {
  // The folder alone: every bitmap of it is exchanged.
  Lay(engaged);
  work.Write(kRestoreFile, "Sys");
  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(States(), "none");

  // The folder and the bitmaps still exchanged.
  Files relayOnly = before;
  std::swap(relayOnly["Sys/relay.bmp"], relayOnly["bve/relay.bmp"]);
  Lay(relayOnly);
  work.Write(kRestoreFile, "Sys\r\nrelay.bmp\r\n");
  RestoreDefaultSignals();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(States(), "none");
  EXPECT_TRUE(ui.entries.empty());
}

// The record is outside input: it may only name a signal-system folder of the working folder and
// files inside it and the simulator folder.
TEST_F(BitmapSwapTest, ARecordNamingAnythingOutsideIsReportedAndLeftAsItIs) {
  work.Write("outside/signal3.bmp", "not Korvex's");
  before = Snapshot();
  RestoreRecord inside{"Sys", {{"relay.bmp", "relay.bmp", BitmapState::kExchanged}}};
  const std::string record = RestoreRecordText(inside);
  auto replaced = [&record](const std::string& from, const std::string& to) {
    std::string text = record;
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    std::string text;
    std::string named;
  } cases[] = {
      {"../outside", "../outside"},
      // An earlier Korvex read at most 15 characters of the folder's name.
      {work.path() + "/outside", work.path().substr(0, 15)},
      {"..", ".."},
      {"Sys\n../outside/signal3.bmp", "../outside/signal3.bmp"},
      {replaced("system Sys", "system ../outside"), "../outside"},
      {replaced("relay.bmp\t", "../outside/signal3.bmp\t"), "../outside/signal3.bmp"},
      {replaced("\trelay.bmp", "\t../../outside/signal3.bmp"), "../../outside/signal3.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ui.entries.clear();
    work.Write(kRestoreFile, c.text);
    RestoreDefaultSignals();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(work.Read(kRestoreFile), c.text);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "Error: The signal swap data \"sigswap.kvx\" names something outside the signal "
                  "system's folder, so nothing is restored and the file is left as it is for you "
                  "to check:\n\n" +
                  c.named}));
  }
}

}  // namespace
}  // namespace korvex
