/*
 * Checks the starting dialog's logic without showing a dialog. A typical test opens a form from
 * the stored settings, changes it as a user would, leaves it with a choice code, and then looks at
 * global, sigsys, the configuration file and the recorded messages. Helpers such as ReadChance and
 * LeavingStartTime are also called directly with tables of inputs. Where the start time depends on
 * the clock or on chance, the test fixes the time of day or seeds the generator first.
 */
#include "shell/starting_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "shell/processing_run.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// The two fixed times lie on either side of a half minute: 45 seconds round down to 30, and 29
// seconds to 0.
TimeOfDay At140745() {
  return {14, 7, 45};
}
TimeOfDay At140729() {
  return {14, 7, 29};
}

// Starts each test with the default signal system chosen. The destructor removes a clock set by
// the test, so that the fixed time does not reach the next one.
class StartingOptionsTest : public testing::FreshStateTest {
 protected:
  StartingOptionsTest() { sigsys.name = "BVE Default"; }
  ~StartingOptionsTest() override { SetTimeOfDaySourceForTesting(nullptr); }
};

TEST_F(StartingOptionsTest, OpensWithTheStoredOptions) {
  global.tilting = 1;
  global.easestrict = 1;
  global.adhesion = kAdhesionPoor;
  global.signalling = 999;  // names no button: nothing of that group is checked

  StartingOptionsForm form = OpenStartingOptions();

  // The set holds no signalling button at all, while the groups that were not touched show the
  // buttons of the fresh settings.
  EXPECT_EQ(form.checked, (std::set<int>{kTiltingBox, kEaseStrictnessBox, kAdhesionPoor,
                                         kAltPathLeave, kTimetableDefault}));
  EXPECT_EQ(form.chance, "20");
  // The fresh start time is 59400 seconds: 16 * 3600 + 30 * 60.
  EXPECT_EQ(form.starttime, "16.30");
  EXPECT_EQ(form.systems, std::vector<std::string>{"BVE Default"});
  EXPECT_EQ(form.selected, 0);
}

TEST_F(StartingOptionsTest, ListsTheInstalledSystemsSortedWithTheStoredOneSelected) {
  // The first line of sigsys.txt supplies the name in the list, not the folder: "alpha lights" is
  // expected below, not "alpha".
  work.Write("zeta/sigsys.txt", "Zeta\r\n#end#\r\n");
  work.Write("alpha/sigsys.txt", "alpha lights\r\n#end#\r\n");
  sigsys.name = "Zeta";

  StartingOptionsForm form = OpenStartingOptions();

  // Sorting ignores letter case. By plain character codes "alpha lights" would come last, after
  // both names that begin with a capital.
  EXPECT_EQ(form.systems, (std::vector<std::string>{"alpha lights", "BVE Default", "Zeta"}));
  EXPECT_EQ(form.selected, 2);
}

TEST_F(StartingOptionsTest, LeavingStoresEveryOptionAndSavesTheFile) {
  StartingOptionsForm form = OpenStartingOptions();
  // Two signalling buttons are checked at once, which CheckRadioButton would not allow, so that
  // the order of precedence has to decide.
  form.checked = {kDevModeBox,     kStationJamBox, kSignallingLight, kSignallingMedium,
                  kAdhesionRandom, kAltPathRemove};  // timetable: no button checked
  form.chance = "35";

  LeaveStartingOptions(kChoiceProcessOnly, form);

  EXPECT_EQ(global.devmode, 1);
  EXPECT_EQ(global.stationjam, 1);
  EXPECT_EQ(global.tilting, 0);
  EXPECT_EQ(global.signalling, kSignallingMedium);  // medium takes precedence over light
  EXPECT_EQ(global.adhesion, kAdhesionRandom);
  EXPECT_EQ(global.altpathtrains, kAltPathRemove);
  EXPECT_EQ(global.timetablemode, kTimetableDefault);
  EXPECT_EQ(global.altpathchance, 35);
  EXPECT_EQ(global.starttime, 59400);
  EXPECT_FALSE(sigsys.customsignals);
  std::string saved = work.Read("kvx10_2.cfg");
  EXPECT_NE(saved.find("1 0 0 1 0 0"), std::string::npos) << saved;
  // This line of the file holds signalling, adhesion, altpathtrains, the chance and the timetable
  // mode, in that order; 35 is the chance entered above.
  EXPECT_NE(saved.find("652 654 701 35 710"), std::string::npos) << saved;
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(StartingOptionsTest, ChanceIsClampedAndNonNumbersGiveZero) {
  struct Case {
    const char* box;
    int chance;
  };
  // The rows cover both ends of the range, text that is no number, an empty box and a leading
  // space.
  const Case cases[] = {{"150", 100}, {"abc", 0}, {"", 0}, {"-5", 0}, {" 42", 42}, {"100", 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(ReadChance(c.box), c.chance);
  }
}

TEST_F(StartingOptionsTest, StartTimeByTimetableMode) {
  // The digits after the dot are minutes, not a fraction: "16.35" is 57600 + 2100 seconds. The old
  // start time of 1 would stand out if a mode wrongly returned it.
  EXPECT_EQ(LeavingStartTime(kTimetableCustom, "16.35", 1), 59700);
  EXPECT_EQ(LeavingStartTime(kTimetableCustom, "9.05", 1), 32700);
  EXPECT_EQ(LeavingStartTime(kTimetableCustom, "16.3559", 1), 59700);  // cut after five characters
  EXPECT_EQ(LeavingStartTime(kTimetableDefault, "9.05", 59400), 59400);
  SetTimeOfDaySourceForTesting(At140745);
  // 50400 + 420 for 14:07, then 30 for the rounded seconds and 60 for the lead. The earlier clock
  // below loses all its 29 seconds and gives 50880.
  EXPECT_EQ(LeavingStartTime(kTimetableRealTime, "", 1), 50910);
  SetTimeOfDaySourceForTesting(At140729);
  EXPECT_EQ(LeavingStartTime(kTimetableRealTime, "", 1), 50880);
}

// A fixed seed makes a failing draw repeatable. The upper bound 86340 is the last minute of the
// day, 1439 * 60.
TEST_F(StartingOptionsTest, RandomStartTimeIsAWholeMinuteOfTheDay) {
  SeedRandom(7);
  for (int i = 0; i < 2000; ++i) {
    int time = LeavingStartTime(kTimetableRandom, "", 1);
    ASSERT_EQ(time % 60, 0);
    ASSERT_GE(time, 0);
    ASSERT_LE(time, 86340);
  }
}

// Also shows that the new mode is stored before the start time is worked out: under the default
// mode that was set before, the time would have stayed at 59400.
TEST_F(StartingOptionsTest, CustomTimeFromTheBoxWhenLeaving) {
  StartingOptionsForm form = OpenStartingOptions();
  form.checked.erase(kTimetableDefault);
  form.checked.insert(kTimetableCustom);
  form.starttime = "16.35";
  LeaveStartingOptions(kChoiceProcessOnly, form);
  EXPECT_EQ(global.timetablemode, kTimetableCustom);
  EXPECT_EQ(global.starttime, 59700);
}

TEST_F(StartingOptionsTest, StoredSettingsAreTakenOverAsTheDialogTakesThemOver) {
  // The first six numbers are stored in global before the dialog opens; the "taken" ones are
  // expected after it is left with nothing changed.
  struct Case {
    int signalling, adhesion, altpathtrains, chance, timetablemode, starttime;
    int takenSignalling, takenAdhesion, takenAltPathTrains, takenChance, takenMode, takenStart;
  };
  // Two rows start from 59445: the default mode keeps it, while the custom mode passes it through
  // the text of the box and loses the 45 seconds. A start of -600 shows as ten minutes before
  // midnight, so it comes back as 86400 - 600 = 85800. The draw of 41 gives 41 * 60 = 2460.
  const Case cases[] = {
      // Numbers that name no button give the group's last value; the chance is clamped.
      {999, 1, 2, 150, 7, 59445, 650, 653, 700, 100, 710, 59445},
      // A negative chance shows as a large unsigned number, which is clamped to 100.
      {651, 657, 702, -3, 711, 59445, 651, 657, 702, 100, 711, 59400},  // box "16.30"
      {650, 653, 700, 20, 711, -600, 650, 653, 700, 20, 711, 85800},    // box "23.50"
      {650, 653, 700, 20, 712, 59400, 650, 653, 700, 20, 712, 2460},    // draw 41 after seed 1
      {650, 653, 700, 20, 713, 59400, 650, 653, 700, 20, 713, 50910},   // the clock at 14:07:45
  };
  SetTimeOfDaySourceForTesting(At140745);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timetablemode);
    // Nonzero but not 1: the box shows as checked, and taking it over must store a plain 1.
    global.tilting = 2;
    global.signalling = c.signalling;
    global.adhesion = c.adhesion;
    global.altpathtrains = c.altpathtrains;
    global.altpathchance = c.chance;
    global.timetablemode = c.timetablemode;
    global.starttime = c.starttime;
    // Seeded again for each row, so that the expected draw does not depend on how many rows ran
    // before.
    SeedRandom(1);

    TakeOverStartingOptions(OpenStartingOptions());

    EXPECT_EQ(global.tilting, 1);
    EXPECT_EQ(global.signalling, c.takenSignalling);
    EXPECT_EQ(global.adhesion, c.takenAdhesion);
    EXPECT_EQ(global.altpathtrains, c.takenAltPathTrains);
    EXPECT_EQ(global.altpathchance, c.takenChance);
    EXPECT_EQ(global.timetablemode, c.takenMode);
    EXPECT_EQ(global.starttime, c.takenStart);
  }
  EXPECT_FALSE(work.Exists("kvx10_2.cfg"));  // taking over saves nothing
}

TEST_F(StartingOptionsTest, CheckingARadioButtonClearsTheOthersOfItsGroup) {
  // Built by hand and not opened from global, so the set holds exactly the buttons named here and
  // the timetable group starts with none.
  StartingOptionsForm form;
  form.checked = {kSignallingLight, kAdhesionPoor, kTiltingBox};
  CheckRadioButton(form, kSignallingStrong);
  EXPECT_EQ(form.checked, (std::set<int>{kSignallingStrong, kAdhesionPoor, kTiltingBox}));
  CheckRadioButton(form, kTimetableCustom);  // a group with nothing checked
  EXPECT_EQ(form.checked,
            (std::set<int>{kSignallingStrong, kAdhesionPoor, kTiltingBox, kTimetableCustom}));
  // Neither this number nor the next belongs to a radio group, so the set must come through both
  // calls unchanged.
  CheckRadioButton(form, 999);
  CheckRadioButton(form, kDevModeBox);  // a check box is no radio button
  EXPECT_EQ(form.checked,
            (std::set<int>{kSignallingStrong, kAdhesionPoor, kTiltingBox, kTimetableCustom}));
}

TEST_F(StartingOptionsTest, SignalSystemChoice) {
  struct Case {
    const char* entry;
    const char* name;
    bool custom;
  };
  // The rows build on each other through sigsys: the second expects "Zeta" because the first one
  // stored it. The last shows that the default is recognised in any letter case, though its name
  // is stored as it was spelled.
  const Case cases[] = {{"Zeta", "Zeta", true},
                        {"a name of sixteen", "Zeta", true},  // too long: the name stays
                        {"bve DEFAULT", "bve DEFAULT", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    StartingOptionsForm form = OpenStartingOptions();
    // Replaces the list that was opened, so the entry need not be an installed system.
    form.systems = {c.entry};
    form.selected = 0;
    LeaveStartingOptions(kChoiceProcessOnly, form);
    EXPECT_EQ(sigsys.name, c.name);
    EXPECT_EQ(sigsys.customsignals, c.custom);
  }
}

TEST_F(StartingOptionsTest, CancelLeavesGlobalAndTheFileUnchanged) {
  // global is loaded from this text, so the settings and the file agree before the dialog opens,
  // and the same text is expected at the end.
  work.Write("kvx10_2.cfg",
             "a\r\nb\r\nc\r\nd\r\n0 0 0 0 0 0\r\n650 653 700 20 710\r\n0 0 59400 0\r\nBVE Default");
  LoadConfig();
  // A copy of the whole structure, which later changes to global do not reach.
  GlobalSettings before = global;
  StartingOptionsForm form = OpenStartingOptions();
  form.checked = {kTiltingBox, kDevModeBox};
  form.chance = "90";
  LeaveStartingOptions(kChoiceCancel, form);
  EXPECT_EQ(global.tilting, before.tilting);
  EXPECT_EQ(global.devmode, before.devmode);
  EXPECT_EQ(global.altpathchance, before.altpathchance);
  EXPECT_EQ(work.Read("kvx10_2.cfg"),
            "a\r\nb\r\nc\r\nd\r\n0 0 0 0 0 0\r\n650 653 700 20 710\r\n0 0 59400 0\r\nBVE Default");
}

TEST_F(StartingOptionsTest, ConfigurationThatCannotBeSavedIsReported) {
  // A folder that takes the configuration file's name makes writing the file fail.
  std::filesystem::create_directories(work.path() + "/kvx10_2.cfg");
  StartingOptionsForm form = OpenStartingOptions();
  form.checked.insert(kTiltingBox);
  LeaveStartingOptions(kChoiceProcessOnly, form);
  EXPECT_EQ(global.tilting, 1);  // the options still apply to the run
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_NE(ui.entries[0].text.find("Could not write the file:"), std::string::npos);
}

TEST_F(StartingOptionsTest, InfoShowsTheChosenSystemsDescription) {
  // The first line is the name and "#end#" closes the description, so "rest" must not appear in
  // the message. The bare line feed after "aspects." is deliberate input for the check of the text
  // below.
  work.Write("lights/sigsys.txt", "Lights\r\nFour aspects.\nA second line.\r\n#end#\r\nrest\r\n");
  sigsys.customsignals = false;
  StartingOptionsForm form = OpenStartingOptions();
  form.selected = 1;  // BVE Default, Lights
  ASSERT_EQ(form.systems[1], "Lights");
  ShowSignalSystemInfo(form);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Lights");
  // Both lines now end in a carriage return and line feed, although the file had a bare line feed
  // after the first.
  EXPECT_EQ(ui.entries[0].text, "Four aspects.\r\nA second line.\r\n");
  EXPECT_EQ(ui.entries[0].icon, MessageIcon::kInformation);
  EXPECT_EQ(sigsys.name, "Lights");
  EXPECT_FALSE(sigsys.customsignals);  // only leaving the dialog decides that

  // Choosing the default still takes its name over, even though no second message appears.
  form.selected = 0;
  ShowSignalSystemInfo(form);
  EXPECT_EQ(ui.entries.size(), 1u);  // nothing to show for the simulator's own
  EXPECT_EQ(sigsys.name, "BVE Default");
}

TEST_F(StartingOptionsTest, InfoTextFitsItsRoom) {
  std::string lines;
  // Each line is 44 characters with its line end, so the description is 4400 characters long, far
  // more than the message may hold.
  for (int i = 0; i < 100; ++i) lines += "A long line of the description, on and on.\r\n";
  work.Write("long/sigsys.txt", "Long\r\n" + lines + "#end#\r\n");
  StartingOptionsForm form = OpenStartingOptions();
  // "BVE Default" sorts before "Long", so the installed system is entry 1.
  form.selected = 1;
  ShowSignalSystemInfo(form);
  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_LE(ui.entries[0].text.size(), 511u);
  // The lower bound makes sure that the long text is shortened to about its room and not dropped
  // or cut to a few lines.
  EXPECT_GT(ui.entries[0].text.size(), 400u);
}

}  // namespace
}  // namespace korvex
