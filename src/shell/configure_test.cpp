/*
 * Exercises the dialog's functions against global settings, a work folder and a user interface
 * that records each message and gives prepared answers. The tests fill a form with OpenConfigure,
 * change some boxes, and then check the fields, the file or the messages.
 */
#include "shell/configure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "platform/paths.h"
#include "platform/user_folders.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// Each test starts from these fields; those that need folders that exist replace them first.
class ConfigureTest : public testing::FreshStateTest {
 protected:
  ConfigureTest() {
    sigsys.name = "BVE Default";
    global.bvefolder = "/old/bve";
    global.routefolder = "/old/routes";
    global.trainfolder = "/old/trains";
    global.bveexe = "bve.exe";
    // Differs from routefolder, so a save that did not reset it would be noticed.
    global.currentfolder = "/old/routes/deeper";
  }
};

TEST_F(ConfigureTest, SaveTakesTheBoxesWithoutATrailingSeparator) {
  ConfigureForm form = OpenConfigure();
  EXPECT_EQ(form.routefolder, "/old/routes");
  form.bvefolder = std::string("/srv/bve") + kPathSeparator;
  // A backslash path checks that this separator is removed on every system, not just where it is
  // the native one.
  form.routefolder = "D:\\bve\\routes\\";
  form.trainfolder = "";                // an empty box keeps its field
  // One more than kMaxConfigureText, the shortest text that is refused.
  form.bveexe = std::string(260, 'x');  // so does one that is too long

  SaveConfigure(form);

  EXPECT_EQ(global.bvefolder, "/srv/bve");
  EXPECT_EQ(global.routefolder, "D:\\bve\\routes");
  EXPECT_EQ(global.trainfolder, "/old/trains");
  EXPECT_EQ(global.bveexe, "bve.exe");
  EXPECT_EQ(global.currentfolder, global.routefolder);
  // Ten characters are the eight of "/srv/bve" and the line end, so this also shows that the
  // file's first line has no trailing separator.
  EXPECT_EQ(work.Read("kvx10_2.cfg").substr(0, 10), "/srv/bve\r\n");
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ConfigureTest, FileThatCannotBeWrittenIsReportedAndTheEditsStay) {
  // A folder under the file's own name makes the write fail without depending on access rights.
  std::filesystem::create_directories(work.path() + "/kvx10_2.cfg");
  ConfigureForm form = OpenConfigure();
  form.routefolder = "/new/routes";

  SaveConfigure(form);

  ASSERT_EQ(ui.entries.size(), 1u);
  EXPECT_EQ(ui.entries[0].caption, "Error");
  EXPECT_EQ(ui.entries[0].text,
            "Could not write the file:\n\n" + JoinPath(work.path(), "kvx10_2.cfg"));
  EXPECT_EQ(global.routefolder, "/new/routes");
  EXPECT_EQ(global.currentfolder, "/new/routes");
  // The file was not read again here, so the path must have been rebuilt from the edited field.
  EXPECT_EQ(global.tempcsv, JoinPath("/new/routes", "kvxtemp.csv"));
}

TEST_F(ConfigureTest, AFolderThatDoesNotExistIsSavedOnlyAfterTheUserSaidSo) {
  // Writing a file into each one makes the three folders exist.
  for (const char* folder : {"bve", "routes", "trains"}) work.Write(std::string(folder) + "/x", "");
  global.bvefolder = work.path() + "/bve";
  global.routefolder = work.path() + "/routes";
  global.trainfolder = work.path() + "/trains";
  ConfigureForm form = OpenConfigure();
  form.routefolder = work.path() + "/routes/";  // the separator goes before the folder is looked at
  form.trainfolder = "";                        // the field stays, and is looked at
  EXPECT_TRUE(ConfirmConfigureFolders(form));
  EXPECT_TRUE(ui.entries.empty());

  form.routefolder = work.path() + "/gone\\";
  global.trainfolder = "/old/trains";
  // The same form is asked about twice, with No and then Yes, so the return value can differ only
  // through the answer.
  ui.answers = {false, true};
  EXPECT_FALSE(ConfirmConfigureFolders(form));
  EXPECT_TRUE(ConfirmConfigureFolders(form));
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_TRUE(ui.entries[0].question);
  EXPECT_EQ(ui.entries[0].caption, "Configure KVX");
  // The BVE folder exists and is left out; the other two follow in box order, the train folder
  // coming from its field as its box is empty.
  EXPECT_EQ(ui.entries[0].text, "Folder not found:\n\nRoute folder: " + work.path() +
                                    "/gone\nTrain folder: /old/trains\n\nSave all the same?");
  EXPECT_EQ(global.routefolder, work.path() + "/routes");  // asking changes nothing
}

TEST(ConfigureExampleTest, ShowsThisSystemsDefaultsOneABoxInTheBoxesOrder) {
  // Compared with the system's own defaults, so the test holds on each platform.
  const SimulatorFolders defaults = DefaultSimulatorFolders();
  EXPECT_EQ(ConfigureExample(), "Example:\n" + defaults.bvefolder + "\n" + defaults.routefolder +
                                    "\n" + defaults.trainfolder + "\n" + defaults.bveexe);
}

}  // namespace
}  // namespace korvex
