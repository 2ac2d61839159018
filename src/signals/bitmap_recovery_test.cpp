// What the next start makes of a restore record left by a kill, by a move across file systems, by
// an earlier Korvex or by a user.

#include "signals/bitmap_swap.h"
#include "signals/bitmap_swap_test_fixture.h"

namespace korvex {
namespace {

// A process killed just before its killAt-th change to a file: that change and every later one
// never happen.
int changes = 0;
int killAt = 0;
bool KillBeforeChange(FileChange, const std::string&, const std::string&) {
  return ++changes >= killAt;
}

class BitmapRecoveryTest : public BitmapSwapFixture {
 protected:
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
};

// A kill just before any change of an engagement or of a restore, then the next start: every
// bitmap is back where it belongs.
TEST_F(BitmapRecoveryTest, TheNextStartRepairsAnEngagementKilledAtAnyMoment) {
  int moments = KillAtEveryMoment(before, [] { SwapSignalFiles(); });
  EXPECT_GT(moments, 10);  // the record's creation, six moves, the state words
}

TEST_F(BitmapRecoveryTest, TheNextStartRepairsARestoreKilledAtAnyMoment) {
  SwapSignalFiles();
  Files engagedWithRecord = engaged;
  engagedWithRecord[kRestoreFile] = work.Read(kRestoreFile);
  int moments = KillAtEveryMoment(engagedWithRecord, [] { RestoreDefaultSignals(); });
  EXPECT_GT(moments, 10);
}

// A move to another file system copies the file, renames the copy into place and then deletes the
// source: a kill before the deletion leaves the bitmap under both names.
TEST_F(BitmapRecoveryTest, AMoveThatLeftACopyBehindIsFinished) {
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

TEST_F(BitmapRecoveryTest, AnEarlierKorvexsRecordIsStillRestored) {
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
TEST_F(BitmapRecoveryTest, ARecordNamingAnythingOutsideIsReportedAndLeftAsItIs) {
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
