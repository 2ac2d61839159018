/*
 * Runs the loading, saving and resetting of the settings against real files in a temporary working
 * folder. A test puts values or exact file text in place, calls LoadConfig or SaveConfig, then
 * compares global, sigsys, the file's bytes or the messages shown to the user. Since global and
 * sigsys are shared by the whole process, they are reset around the SettingsTest cases so that no
 * case depends on the one before. The cases together fix the file's layout, the reading of short
 * or oddly broken files, and the difference between a missing file and an unreadable one.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "platform/user_folders.h"
#include "support/special_files.h"
#include "support/state_fixture.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // ResetGlobals keeps tempcsv, so a path left by an earlier test would survive unless it is
    // cleared here.
    global.tempcsv.clear();
    sigsys = {};
  }
  void TearDown() override {
    ResetGlobals();
    sigsys = {};
  }
  testing::TempWorkFolder folder;
};

TEST_F(SettingsTest, ResetGlobalsGivesResetValuesAndKeepsTheOutputPath) {
  global.tempcsv = "/r/kvxtemp.csv";
  global.signalling = kSignallingStrong;
  global.routefile = "a.csv";
  global.routetype = kCsvRoute;
  // The fields set above differ from their reset values, so a field the reset skipped would show.
  ResetGlobals();
  EXPECT_EQ(global.tempcsv, "/r/kvxtemp.csv");
  EXPECT_EQ(global.signalling, kSignallingNone);
  EXPECT_EQ(global.adhesion, kAdhesionNone);
  EXPECT_EQ(global.altpathtrains, kAltPathLeave);
  EXPECT_EQ(global.timetablemode, kTimetableDefault);
  EXPECT_EQ(global.altpathchance, 20);
  EXPECT_EQ(global.starttime, 59400);
  EXPECT_EQ(global.routefile, "");
  EXPECT_EQ(global.routetype, kNoRoute);
}

TEST_F(SettingsTest, MissingFileGivesTheDefaultFolders) {
  sigsys.name = "Metro";
  LoadConfig();
  // The expected folders come from the same function the load relies on, so the test holds
  // whatever folders this system gives.
  SimulatorFolders defaults = DefaultSimulatorFolders();
  EXPECT_EQ(global.bvefolder, defaults.bvefolder);
  EXPECT_EQ(global.routefolder, defaults.routefolder);
  EXPECT_EQ(global.trainfolder, defaults.trainfolder);
  EXPECT_EQ(global.bveexe, defaults.bveexe);
  EXPECT_EQ(global.currentfolder, global.routefolder);
  EXPECT_EQ(global.tempcsv, JoinPath(defaults.routefolder, kOutputRouteName));
  EXPECT_EQ(global.altpathchance, 20);
  // With no file there is no name to read, so the chosen signal system stays, and loading does not
  // create the file either.
  EXPECT_EQ(sigsys.name, "Metro");
  EXPECT_FALSE(folder.Exists(kConfigFile));
}

TEST_F(SettingsTest, SaveWritesEightLinesThatLoadBack) {
  global.bvefolder = "/opt/bve";
  // An empty folder must still take up a line of its own, or the lines after it would load into
  // the wrong fields.
  global.routefolder = "";
  global.trainfolder = "/opt/bve/train";
  global.bveexe = "bve.exe";
  global.devmode = 1;
  global.tilting = 1;
  global.signalling = kSignallingLight;
  global.adhesion = kAdhesionRandom;
  global.altpathtrains = kAltPathRemove;
  global.altpathchance = 35;
  global.timetablemode = kTimetableRandom;
  global.showerrors = 1;
  global.starttime = 30000;
  global.easestrict = 1;
  sigsys.name = "BVE Default";
  ASSERT_TRUE(SaveConfig());
  // Lines end in CR LF except the last, which has no line end. The number lines hold six, five and
  // four values: in the second, 651 654 701 35 712 are signalling, adhesion, altpathtrains,
  // altpathchance and timetablemode.
  EXPECT_EQ(folder.Read(kConfigFile),
            "/opt/bve\r\n\r\n/opt/bve/train\r\nbve.exe\r\n1 0 0 0 0 1\r\n651 654 701 35 712\r\n1 0 "
            "30000 1\r\n"
            "BVE Default");

  GlobalSettings saved = global;
  // Both records are wiped first, so the values checked below can come only from the file.
  ResetGlobals();
  sigsys = {};
  LoadConfig();
  EXPECT_EQ(global.bvefolder, saved.bvefolder);
  EXPECT_EQ(global.routefolder, "");
  EXPECT_EQ(global.trainfolder, saved.trainfolder);
  EXPECT_EQ(global.devmode, 1);
  EXPECT_EQ(global.tilting, 1);
  EXPECT_EQ(global.signalling, kSignallingLight);
  EXPECT_EQ(global.adhesion, kAdhesionRandom);
  EXPECT_EQ(global.altpathtrains, kAltPathRemove);
  EXPECT_EQ(global.altpathchance, 35);
  EXPECT_EQ(global.timetablemode, kTimetableRandom);
  EXPECT_EQ(global.showerrors, 1);
  EXPECT_EQ(global.starttime, 30000);
  EXPECT_EQ(global.easestrict, 1);
  EXPECT_EQ(sigsys.name, "BVE Default");
  // An empty route folder gives the bare file name, with no separator in front.
  EXPECT_EQ(global.tempcsv, "kvxtemp.csv");
}

TEST_F(SettingsTest, LoadTrimsPathLinesAndReadsNumbersByOrderOnly) {
  // At 301 characters this is longer than kMaxPathText, which must not shorten a path line.
  std::string longPath = "/" + std::string(300, 'p');
  // The fifteen numbers are broken over lines differently from a saved file. 656 ends the second
  // number line but is the seventh number, so it is still read as signalling.
  folder.Write(kConfigFile,
               "C:\\bve\\\r\n/srv/routes" + std::string(2, kPathSeparator) + "\n" + longPath +
                   "\nbve.exe\n"
                   "0 1 0\n1 0 0 656\n657 702\n50 711 0 1 3600 0\n   A very long system name\r\n");
  LoadConfig();
  EXPECT_EQ(global.bvefolder, "C:\\bve");
  const std::string routes = std::string("/srv/routes") + kPathSeparator;
  EXPECT_EQ(global.routefolder, routes);    // only one separator goes
  EXPECT_EQ(global.trainfolder, longPath);  // never another folder, cut short
  EXPECT_EQ(global.bveexe, "bve.exe");
  EXPECT_EQ(global.trackquality, 1);
  EXPECT_EQ(global.starteraspect, 0);
  EXPECT_EQ(global.signalling, kSignallingStrong);
  EXPECT_EQ(global.adhesion, kAdhesionPoor);
  EXPECT_EQ(global.altpathtrains, kAltPathRelocate);
  EXPECT_EQ(global.altpathchance, 50);
  EXPECT_EQ(global.timetablemode, kTimetableCustom);
  EXPECT_EQ(global.sigdistances, 1);
  EXPECT_EQ(global.starttime, 3600);
  // The leading blanks go first and the rest is then cut to 15 characters, kMaxSigsysName.
  EXPECT_EQ(sigsys.name, "A very long sys");
  EXPECT_EQ(global.currentfolder, routes);
  // The folder already ends in a separator, so joining adds no second one.
  EXPECT_EQ(global.tempcsv, routes + "kvxtemp.csv");
}

TEST_F(SettingsTest, ShortFileKeepsTheFieldsAfterItsEnd) {
  sigsys.name = "Kept";
  struct Case {
    std::string content;
    std::string bveexe;
    int altpathtrains, altpathchance;
    std::string name;
  } cases[] = {
      {"/a\n/b\n", "", kAltPathLeave, 20, "Kept"},
      {"/a\n/b\n/c\nx.exe\n0 0 0 0 0 0\n651 653 701 oops 99", "x.exe", kAltPathRemove, 20,
       "oops 99"},
      {"/a\n/b\n/c\nx.exe\n0 0 0 0 0 0\n651 653 701 40 710 0 0 59400 0\nMetro\n", "x.exe",
       kAltPathRemove, 40, "Metro"},
  };
  // The first file ends after two folders. In the second, "oops" stops the numbers after 701, so
  // the chance stays 20 and the unread rest of the line becomes the name. The third is complete.
  for (const Case& c : cases) {
    ResetGlobals();
    // The reset covers global alone, so the name has to be put back for each case.
    sigsys.name = "Kept";
    folder.Write(kConfigFile, c.content);
    LoadConfig();
    EXPECT_EQ(global.routefolder, "/b");
    EXPECT_EQ(global.bveexe, c.bveexe) << c.content;
    EXPECT_EQ(global.altpathtrains, c.altpathtrains) << c.content;
    EXPECT_EQ(global.altpathchance, c.altpathchance) << c.content;
    EXPECT_EQ(sigsys.name, c.name) << c.content;
  }
}

// A configuration file that is there but cannot be read is not a missing one: the defaults are
// used, and the user is told why the settings are not the saved ones.
class UnreadableConfigTest : public testing::FreshStateTest {
 protected:
  void ExpectReportedAndDefaultsUsed() {
    LoadConfig();
    EXPECT_EQ(global.routefolder, DefaultSimulatorFolders().routefolder);
    // An assertion rather than an expectation, because entries[0] below needs an entry to exist.
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].caption, "Error");
    EXPECT_EQ(ui.entries[0].text,
              "Could not read the configuration file, so the default folders are used:\n\n" +
                  JoinPath(work.path(), kConfigFile));
  }
};

TEST_F(UnreadableConfigTest, AFolderIsReportedAndTheDefaultsAreUsed) {
  // A folder of that name exists as a path but cannot be read as a file.
  std::filesystem::create_directory(kConfigFile);
  ExpectReportedAndDefaultsUsed();
}

// Opening a FIFO for reading normally blocks until something opens it for writing, so a load that
// simply opened it would hang here.
TEST_F(UnreadableConfigTest, AFifoIsReportedWithoutWaitingForAWriter) {
  if (!testing::MakeFifo(work, kConfigFile))
    GTEST_SKIP() << "no FIFOs in this system's folders (Windows keeps none there)";
  ExpectReportedAndDefaultsUsed();
}

// The counterpart of the two cases above: a missing file is the normal first start and shows no
// message.
TEST_F(UnreadableConfigTest, AMissingOneIsNothingToReport) {
  LoadConfig();
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(SettingsTest, SaveReportsAFileThatCannotBeWritten) {
  std::filesystem::create_directory(kConfigFile);  // a folder in the way
  EXPECT_FALSE(SaveConfig());
}

}  // namespace
}  // namespace korvex
