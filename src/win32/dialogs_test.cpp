/*
 * Opens the program's dialogs and message boxes for real, works their controls while they are up
 * and then checks the outcome. WhileShown gets a caption, a function that acts on the window with
 * that caption, and a function that opens it and whose result it returns. The acting function has
 * to close the window, or the opening call does not come back. What is checked afterwards is the
 * returned number, the fields of global and whether the configuration file was written. Controls
 * are addressed by their plain numbers, so a changed number shows up here.
 */
#include "platform/windows_api.h"

#include <string>

#include "core/settings.h"
#include "platform/paths.h"
#include "shell/about.h"
#include "shell/configure.h"
#include "shell/processing_run.h"
#include "support/desktop_controls.h"
#include "win32/application_icon.h"
#include "win32/configure_dialog.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/info_dialogs.h"
#include "win32/starting_options_dialog.h"
#include "win32/win32_test_support.h"
#include "win32/win32_user_interface.h"

namespace korvex {
namespace {

using testing::ItemTextOf;
using testing::Press;
using testing::WhileShown;

class DialogsTest : public testing::Win32Test {};

using Control = testing::DesktopControl;

// The small icon a dialog or message box shows in its caption.
HICON IconOf(HWND window) {
  // Gives the handle set by WM_SETICON. It can be compared with ProgramIcon(true) because that
  // icon is shared and has the same handle on each call.
  return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
}

bool Checked(HWND dialog, int id) {
  return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

TEST_F(DialogsTest, StartingOptionsShowTheStoredOptionsAndTakeTheChangesOver) {
  global.tilting = 1;
  global.adhesion = kAdhesionGood;
  global.altpathchance = 35;
  global.timetablemode = kTimetableCustom;
  // 16 hours and 35 minutes in seconds, 57600 + 2100, which the dialog shows as 16.35.
  global.starttime = 59700;
  const int choice = WhileShown(
      "Starting options",
      [](HWND dialog) {
        for (const Control& control : testing::kStartingOptionsControls) {
          SCOPED_TRACE(control.text);
          ASSERT_NE(GetDlgItem(dialog, control.id), nullptr);
          EXPECT_EQ(ItemTextOf(dialog, control.id), control.text);
        }
        EXPECT_EQ(IconOf(dialog), ProgramIcon(true));
        EXPECT_TRUE(Checked(dialog, 641));
        EXPECT_FALSE(Checked(dialog, 646));
        EXPECT_TRUE(Checked(dialog, 655));
        EXPECT_TRUE(Checked(dialog, 650));
        EXPECT_TRUE(Checked(dialog, 711));
        EXPECT_EQ(ItemTextOf(dialog, 645), "35");
        EXPECT_EQ(ItemTextOf(dialog, 633), "16.35");
        EXPECT_EQ(ItemTextOf(dialog, 642), "BVE Default");
        // A click on a radio button clears the others of its group only.
        SendDlgItemMessageW(dialog, 656, BM_CLICK, 0, 0);
        EXPECT_FALSE(Checked(dialog, 650));
        EXPECT_TRUE(Checked(dialog, 655));
        // Above the largest chance, to see it brought down to 100 when it is stored.
        SetDlgItemTextW(dialog, 645, L"150");
        Press(dialog, 6);
      },
      [] { return RunStartingOptionsDialog(nullptr); });

  EXPECT_EQ(choice, kChoiceProcessOnly);
  // Set by the click on 656; the adhesion below stays as it was, since its group was not touched.
  EXPECT_EQ(global.signalling, kSignallingStrong);
  EXPECT_EQ(global.adhesion, kAdhesionGood);
  EXPECT_EQ(global.altpathchance, 100);
  // The time went out as the text 16.35 and came back as the same number of seconds.
  EXPECT_EQ(global.starttime, 59700);
  EXPECT_TRUE(work.Exists("kvx10_2.cfg"));
}

TEST_F(DialogsTest, StartingOptionsLeftByTheCloseBoxStoreNothing) {
  const int choice = WhileShown(
      "Starting options",
      [](HWND dialog) {
        // Makes a change first, so that storing it by mistake would show in global.tilting.
        SendDlgItemMessageW(dialog, 641, BM_CLICK, 0, 0);
        // Posting only queues the message, so this function returns without waiting for the dialog
        // to end.
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      },
      [] { return RunStartingOptionsDialog(nullptr); });

  EXPECT_EQ(choice, kChoiceCancel);
  EXPECT_EQ(global.tilting, 0);
  EXPECT_FALSE(work.Exists("kvx10_2.cfg"));
}

TEST_F(DialogsTest, ConfigureShowsTheFoldersAndSavesTheBoxes) {
  // A file in each folder makes the folder exist, so that saving has no reason to ask.
  for (const char* folder : {"bve", "routes", "trains", "other"}) {
    work.Write(std::string(folder) + "/x", "");
  }
  global.bvefolder = JoinPath(work.path(), "bve");
  global.routefolder = JoinPath(work.path(), "routes");
  global.trainfolder = JoinPath(work.path(), "trains");
  global.bveexe = "bve.exe";
  const std::string newRoutes = JoinPath(work.path(), "other");
  const int result = WhileShown(
      "Configure KVX",
      [&](HWND dialog) {
        const Control labels[] = {{411, "BVE folder"},   {412, "Route folder"},
                                  {413, "Train folder"}, {414, "BVE executable"},
                                  {405, "&Save"},        {406, "&Cancel"}};
        for (const Control& label : labels) EXPECT_EQ(ItemTextOf(dialog, label.id), label.text);
        EXPECT_EQ(ItemTextOf(dialog, 401), global.bvefolder);
        EXPECT_EQ(ItemTextOf(dialog, 404), "bve.exe");
        // Only the length is compared, counted in wide characters of the displayed form.
        EXPECT_EQ(GetWindowTextLengthW(GetDlgItem(dialog, 415)),
                  static_cast<int>(DisplayText(ConfigureExample()).size()));
        // The backslash at the end is typed on purpose: the saved folder is expected without it.
        SetDlgItemTextW(dialog, 402, DisplayText(newRoutes + "\\").c_str());
        Press(dialog, 405);
      },
      [] { return RunConfigureDialog(nullptr); });

  EXPECT_EQ(result, 405);
  EXPECT_EQ(global.routefolder, newRoutes);
  // Saving a new route folder also makes it the current one.
  EXPECT_EQ(global.currentfolder, newRoutes);
  EXPECT_TRUE(work.Exists("kvx10_2.cfg"));
  EXPECT_TRUE(ui.entries.empty());  // every folder exists: nothing to ask
}

TEST_F(DialogsTest, ConfigureSavesAFolderThatDoesNotExistOnlyAfterAsking) {
  for (const char* folder : {"bve", "routes", "trains"}) work.Write(std::string(folder) + "/x", "");
  global.bvefolder = JoinPath(work.path(), "bve");
  global.routefolder = JoinPath(work.path(), "routes");
  global.trainfolder = JoinPath(work.path(), "trains");
  const std::string before = global.routefolder;
  const std::string gone = JoinPath(work.path(), "gone");
  // Used up in order, one for each click on the save button: No first, then Yes.
  ui.answers = {false, true};
  const int result = WhileShown(
      "Configure KVX",
      [&](HWND dialog) {
        SetDlgItemTextW(dialog, 402, DisplayText(gone).c_str());
        SendDlgItemMessageW(dialog, 405, BM_CLICK, 0, 0);  // No: the dialog stays as it is
        // The click was sent, not posted, so the question has been asked and answered by now and
        // these lines see the state after the No.
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(ItemTextOf(dialog, 402), gone);
        EXPECT_EQ(global.routefolder, before);
        EXPECT_FALSE(work.Exists("kvx10_2.cfg"));
        Press(dialog, 405);  // Yes
      },
      [] { return RunConfigureDialog(nullptr); });

  EXPECT_EQ(result, 405);
  EXPECT_EQ(global.routefolder, gone);
  EXPECT_TRUE(work.Exists("kvx10_2.cfg"));
  // One question for each click; the second must ask again in full, although the same folder was
  // refused before.
  ASSERT_EQ(ui.entries.size(), 2u);
  EXPECT_TRUE(ui.entries[1].question);
  EXPECT_EQ(ui.entries[1].caption, "Configure KVX");
  // Names the route folder only, since the other folders exist.
  EXPECT_EQ(ui.entries[1].text,
            "Folder not found:\n\nRoute folder: " + gone + "\n\nSave all the same?");
}

TEST_F(DialogsTest, ConfigureCancelledKeepsTheFolders) {
  global.routefolder = JoinPath(work.path(), "routes");
  const std::string before = global.routefolder;
  const int result = WhileShown(
      "Configure KVX",
      [](HWND dialog) {
        // Changes a box, so that a cancel which saved would be noticed below.
        SetDlgItemTextW(dialog, 402, L"c:\\elsewhere");
        Press(dialog, 406);
      },
      [] { return RunConfigureDialog(nullptr); });

  EXPECT_EQ(result, 406);
  EXPECT_EQ(global.routefolder, before);
  EXPECT_FALSE(work.Exists("kvx10_2.cfg"));
}

TEST_F(DialogsTest, AboutNamesTheProgram) {
  const int result = WhileShown(
      "About",
      [](HWND dialog) {
        // The expected text takes the way through DisplayText and back, so that both sides have
        // been through the same conversions.
        EXPECT_EQ(TypedText(DisplayText(AboutText())), ItemTextOf(dialog, 201));
        // A result of 0 from rfind with start 0 means that the text begins with these characters.
        EXPECT_EQ(ItemTextOf(dialog, 201).rfind("Korvex\r\n", 0), 0u);
        EXPECT_EQ(ItemTextOf(dialog, 1), "&OK");
        Press(dialog, 1);
      },
      [] { return RunAboutDialog(nullptr); });
  EXPECT_EQ(result, 1);
}

TEST_F(DialogsTest, RouteInformationShowsTheRoutesTexts) {
  global.currentfolder = work.path();
  global.routefile = "line.csv";
  global.routetype = 2;
  work.Write("line.csv", ".Comment First$chr(13)Second\r\n.Timetable Blue Line\r\n");
  const int result = WhileShown(
      "Route information",
      [](HWND dialog) {
        EXPECT_EQ(ItemTextOf(dialog, 602), "Blue Line");
        // The route written above names no train, so the box holds this notice instead.
        EXPECT_EQ(ItemTextOf(dialog, 603), "Default train not available");
        // The $chr(13) in the route's comment comes out as a full line break of the box.
        EXPECT_EQ(ItemTextOf(dialog, 601), "First\r\nSecond");
        EXPECT_EQ(ItemTextOf(dialog, 1), "&Close");
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      },
      [] { return RunRouteInfoDialog(nullptr); });
  // The close box gives 2, while the close button has the number 1.
  EXPECT_EQ(result, 2);
}

// A bitmap of 2 x 2 pixels of one colour, 24 bits a pixel, as a file holds it.
std::string PlainBitmap(unsigned char red, unsigned char green, unsigned char blue) {
  // Lowest byte first: 54 becomes the bytes 54, 0, 0, 0.
  auto le32 = [](unsigned value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8),
                       static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
  };
  std::string pixels;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      // The format stores a pixel as blue, green, red.
      pixels += {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
    }
    // Two pixels take 6 bytes, so 2 more fill the row to 8 and the whole picture takes 16.
    pixels += std::string(2, '\0');  // rows fill whole four-byte words
  }
  // Adds up to the 40 bytes that its first field announces. The planes and bits per pixel are
  // given with an explicit length, because the literal contains zero bytes that would otherwise
  // end it.
  std::string info = le32(40) + le32(2) + le32(2) + std::string("\x01\x00\x18\x00", 4) + le32(0) +
                     le32(static_cast<unsigned>(pixels.size())) + le32(2835) + le32(2835) +
                     le32(0) + le32(0);
  // The file header takes 14 bytes, so the pixels begin at 14 + 40 = 54 and the file is 70 bytes
  // long.
  return "BM" + le32(static_cast<unsigned>(14 + info.size() + pixels.size())) + le32(0) + le32(54) +
         info + pixels;
}

TEST_F(DialogsTest, TrainInformationShowsTheTextAndDrawsThePictures) {
  global.trainfolder = JoinPath(work.path(), "trains");
  global.trainname = "Blue";
  work.Write("trains/Blue/train.txt", "A blue train\nwith two cars");
  // The two pictures differ in colour, so that showing one in the other's place fails the pixel
  // checks.
  work.Write("trains/Blue/train.bmp", PlainBitmap(200, 20, 20));
  work.Write("trains/Blue/panel.bmp", PlainBitmap(20, 20, 200));
  const int result = WhileShown(
      "Train information",
      [](HWND dialog) {
        EXPECT_EQ(ItemTextOf(dialog, 623), "Blue");
        // The file's single line feed is shown as the carriage return and line feed that a box
        // needs.
        EXPECT_EQ(ItemTextOf(dialog, 621), "A blue train\r\nwith two cars");
        EXPECT_EQ(testing::PixelAt(dialog, 194 + 100, 40 + 60), (testing::Pixel{200, 20, 20}));
        EXPECT_EQ(testing::PixelAt(dialog, 9 + 88, 9 + 80), (testing::Pixel{20, 20, 200}));
        Press(dialog, 1);
      },
      [] { return RunTrainInfoDialog(nullptr); });
  EXPECT_EQ(result, 1);
}

TEST_F(DialogsTest, ErrorsAndQuestionsHoldEveryWindowOfTheProgram) {
  // Hides the fixture's ui of the same name, so that real message boxes come up instead of
  // recorded entries.
  Win32UserInterface ui;
  // A visible window that is not passed to the message boxes in any way; it must be disabled all
  // the same while one is up.
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const int answer = WhileShown(
      "Question",
      [window](HWND box) {
        EXPECT_FALSE(IsWindowEnabled(window));
        EXPECT_EQ(IconOf(box), ProgramIcon(true));
        // Has the effect of a click on the Yes button, which AskYesNo reports as true.
        PostMessageW(box, WM_COMMAND, IDYES, 0);
      },
      [&] { return ui.AskYesNo("Question", "Go on?") ? 1 : 0; });
  EXPECT_EQ(answer, 1);
  WhileShown(
      "Error",
      [window](HWND box) {
        EXPECT_FALSE(IsWindowEnabled(window));
        EXPECT_EQ(IconOf(box), ProgramIcon(true));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
      },
      [&] {
        ui.ShowMessage("Error", "Could not read the route:\n\nc:\\r.csv", MessageIcon::kError);
        return 0;
      });
  // Each box must have given the window back; one left disabled would take no more input.
  EXPECT_TRUE(IsWindowEnabled(window));
  DestroyWindow(window);
}

}  // namespace
}  // namespace korvex
