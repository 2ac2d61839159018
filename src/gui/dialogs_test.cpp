/*
 * Drives the options, route, train, configuration and about dialogs as well as real message boxes,
 * and checks what they show, store and return. Qt Test runs the private slots as tests, except
 * that initTestCase runs once at the start and init and cleanup run around each test. Each test
 * thus gets a new fixture with sample folders and a message recorder, while the settings under
 * test are shared globals. A modal dialog blocks its caller, so the clicks are queued on a timer
 * before the dialog is opened.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <memory>
#include <string>

#include "gui/application_icon.h"
#include "gui/configure_dialog.h"
#include "gui/gui_test_support.h"
#include "gui/info_dialogs.h"
#include "gui/qt_user_interface.h"
#include "gui/starting_options_dialog.h"
#include "shell/processing_run.h"
#include "support/desktop_controls.h"

namespace korvex {

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // Needed before any window opens, since a later test compares a message box's icon with the
  // application's.
  void initTestCase() { InstallApplicationIcon(); }
  void init() { fixture = std::make_unique<testing::GuiFixture>(); }
  void cleanup() { fixture.reset(); }

  // The settings are filled before the dialog is constructed, because it is the constructed dialog
  // that is checked. The start time counts seconds: 59700 is 16 hours (57600) and 35 minutes
  // (2100), shown as 16.35.
  void StartingOptionsShowTheStoredOptions() {
    global.tilting = 1;
    global.adhesion = 655;
    global.altpathchance = 35;
    global.timetablemode = 711;
    global.starttime = 59700;
    StartingOptionsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Starting options"));
    QVERIFY(dialog.Button(641)->isChecked());
    QVERIFY(!dialog.Button(646)->isChecked());
    QVERIFY(dialog.Button(655)->isChecked());
    QVERIFY(dialog.Button(650)->isChecked());
    QVERIFY(dialog.Button(711)->isChecked());
    QCOMPARE(dialog.ChanceBox().text(), QStringLiteral("35"));
    QCOMPARE(dialog.StartTimeBox().text(), QStringLiteral("16.35"));
    QCOMPARE(dialog.SignalSystems().currentText(), QStringLiteral("BVE Default"));

    for (const testing::DesktopControl& control : testing::kStartingOptionsControls) {
      // The lookup goes by object name, so it covers the number given to each control as well as
      // its text.
      auto* button =
          dialog.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(control.id));
      QVERIFY2(button != nullptr, control.text);
      QCOMPARE(button->text(), QString::fromUtf8(control.text));
    }
    QVERIFY(dialog.findChild<QComboBox*>(QStringLiteral("control642")) != nullptr);
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("control645")) != nullptr);
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("control633")) != nullptr);
    dialog.show();
    // The widths checked below are settled by the layout when the window is shown, so the test
    // waits for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Each push button has room for its text, a letter's height on each side.
    for (int id : {kSignalSystemInfoButton, kChoiceStartBve, kChoiceProcessOnly, kChoiceTechChart,
                   kChoiceCancel}) {
      QAbstractButton* button = dialog.Button(id);
      const QFontMetrics metrics = button->fontMetrics();
      QVERIFY2(button->width() >= metrics.horizontalAdvance(button->text()) + 2 * metrics.height(),
               qPrintable(button->text()));
    }
    testing::SaveScreenshot(dialog, "starting_options");
  }

  void StartingOptionsRoundTrip() {
    StartingOptionsDialog dialog;
    dialog.Button(641)->click();
    dialog.Button(652)->click();
    dialog.Button(711)->click();
    dialog.ChanceBox().setText(QStringLiteral("150"));
    dialog.StartTimeBox().setText(QStringLiteral("9.05"));
    // Queued before Run(), which does not return until the dialog closes. WhenModal looks again
    // every 10 ms, up to 200 more times, and then rejects whichever dialog is open so that the
    // test cannot hang.
    testing::WhenModal<StartingOptionsDialog>(
        [](StartingOptionsDialog& shown) { shown.Button(kChoiceProcessOnly)->click(); });
    QCOMPARE(dialog.Run(), kChoiceProcessOnly);
    QCOMPARE(global.tilting, 1);
    QCOMPARE(global.signalling, 652);
    QCOMPARE(global.timetablemode, 711);
    // The typed 150 is cut to 100, the highest chance.
    QCOMPARE(global.altpathchance, 100);
    // 9.05 means five minutes past nine: 9 * 3600 + 5 * 60 = 32700.
    QCOMPARE(global.starttime, 32700);
    QVERIFY(!sigsys.customsignals);
    // The file must hold the chosen 652 and 711 and the chance after it was cut to 100, not the
    // typed 150.
    QVERIFY(fixture->work.Read("kvx10_2.cfg").find("652 653 700 100 711") != std::string::npos);

    // Opened again, the dialog shows what was stored.
    StartingOptionsDialog again;
    QVERIFY(again.Button(641)->isChecked());
    QVERIFY(again.Button(652)->isChecked());
    QCOMPARE(again.ChanceBox().text(), QStringLiteral("100"));
    QCOMPARE(again.StartTimeBox().text(), QStringLiteral("9.050"));
  }

  void CancelAndTheCloseBoxStoreNothing() {
    // A copy of the settings, since the dialogs under test work on the global itself.
    const GlobalSettings before = global;
    StartingOptionsDialog dialog;
    dialog.Button(641)->click();
    dialog.Button(656)->click();
    testing::WhenModal<StartingOptionsDialog>(
        [](StartingOptionsDialog& shown) { shown.Button(kChoiceCancel)->click(); });
    QCOMPARE(dialog.Run(), kChoiceCancel);

    StartingOptionsDialog closed;
    closed.Button(631)->click();
    // The close box has no button number of its own, and Run() must still report it as cancel.
    testing::WhenModal<StartingOptionsDialog>([](StartingOptionsDialog& shown) { shown.close(); });
    QCOMPARE(closed.Run(), kChoiceCancel);

    QCOMPARE(global.tilting, before.tilting);
    QCOMPARE(global.signalling, before.signalling);
    QCOMPARE(global.devmode, before.devmode);
    // Unchanged settings in memory are not enough: neither way out may have written the
    // configuration file.
    QVERIFY(!fixture->work.Exists("kvx10_2.cfg"));
  }

  void SignalSystemInfoInAMessageBox() {
    fixture->work.Write("lights/sigsys.txt", "Lights\r\nFour aspects.\r\n#end#\r\n");
    StartingOptionsDialog dialog;
    // The simulator's own system plus the one described in the lights folder just written.
    QCOMPARE(dialog.SignalSystems().count(), 2);
    dialog.SignalSystems().setCurrentText(QStringLiteral("Lights"));
    dialog.Button(643)->click();
    QCOMPARE(fixture->ui.entries.size(), size_t{1});
    // The first line of sigsys.txt becomes the caption, and the lines up to #end# become the text
    // with their CR LF kept.
    QCOMPARE(fixture->ui.entries[0].caption, std::string("Lights"));
    QCOMPARE(fixture->ui.entries[0].text, std::string("Four aspects.\r\n"));
    QCOMPARE(fixture->ui.entries[0].icon, MessageIcon::kInformation);

    dialog.SignalSystems().setCurrentText(QStringLiteral("BVE Default"));
    dialog.Button(643)->click();
    QCOMPARE(fixture->ui.entries.size(), size_t{1});  // nothing to show for the simulator's own
  }

  void MessageBoxesFromTheOptionsDialogCarryTheIcon() {
    fixture->work.Write("lights/sigsys.txt", "Lights\r\nFour aspects.\r\n#end#\r\n");
    // The fixture's recorder opens no window, so the real interface takes its place for this test.
    QtUserInterface ui;
    SetUserInterface(&ui);
    StartingOptionsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SignalSystems().setCurrentText(QStringLiteral("Lights"));
    bool shown = false;
    // The result goes into a flag that is checked after the click, because a failing QVERIFY
    // inside the callback would leave just the callback, with the box still open.
    testing::WhenModal<QMessageBox>([&shown](QMessageBox& box) {
      // Equal cache keys mean that both icons share the same data, so the box has the
      // application's icon and not merely some icon.
      shown = !box.windowIcon().isNull() &&
              box.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey();
      box.accept();
    });
    dialog.Button(kSignalSystemInfoButton)->click();
    // The recorder goes back before the checks, since a failing check returns at once and would
    // leave the interface pointing at the local ui.
    SetUserInterface(&fixture->ui);
    QVERIFY(shown);
    QVERIFY(!dialog.windowIcon().isNull());
  }

  // The literal in the route is split after \xFC because the hex escape would otherwise take the
  // following "be" as more digits. That byte followed by a plain letter is not valid UTF-8, so the
  // text falls back to Windows-1252.
  void RouteInformation() {
    // A comment saved in Windows-1252: "Strecke über den Paß".
    fixture->work.Write("routes/alps.csv",
                        "Route.Comment Strecke \xFC"
                        "ber den Pa\xDF$chr(13)Zweite Zeile\r\n"
                        "Route.Timetable Alpenbahn\r\nTrain.Folder Sprinter\r\n");
    global.routefile = "alps.csv";
    global.routetype = 2;
    RouteInfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Route information"));
    QCOMPARE(dialog.NameLabel().text(), QStringLiteral("Alpenbahn"));
    QCOMPARE(dialog.TrainLabel().text(), QStringLiteral("Sprinter"));
    // The $chr(13) of the comment arrives as a lone CR and is shown as a line break.
    QCOMPARE(dialog.DescriptionBox().toPlainText(),
             QStringLiteral("Strecke über den Paß\nZweite Zeile"));
    QVERIFY(dialog.DescriptionBox().isReadOnly());
    QCOMPARE(dialog.DescriptionBox().palette().color(QPalette::Base), QColor(Qt::white));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    testing::SaveScreenshot(dialog, "route_information");

    // With no file to read, each of the three fields has its own replacement text.
    global.routefile = "gone.csv";
    RouteInfoDialog missing;
    QCOMPARE(missing.NameLabel().text(), QStringLiteral("Unable to open file"));
    QCOMPARE(missing.TrainLabel().text(), QStringLiteral("Default train not available"));
    QCOMPARE(missing.DescriptionBox().toPlainText(), QStringLiteral("Description not available"));
  }

  void TrainInformation() {
    const std::string train = fixture->work.path() + "/trains/Sprinter/";
    fixture->work.Write("trains/Sprinter/train.txt", "Sprinter, two cars.\r\nTop speed 120.\r\n");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QVERIFY(picture.save(QString::fromStdString(train + "train.bmp")));
    // The same image is filled again in blue, so the two pictures can be told apart by colour in
    // the grab below.
    picture.fill(QColor(30, 30, 200));
    QVERIFY(picture.save(QString::fromStdString(train + "panel.bmp")));  // no panel2.bmp
    global.trainname = "Sprinter";

    TrainInfoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Train information"));
    QCOMPARE(dialog.NameLabel().text(), QStringLiteral("Sprinter"));
    QCOMPARE(dialog.TextBox().toPlainText(),
             QStringLiteral("Sprinter, two cars.\nTop speed 120.\n"));
    // The 40 by 30 source is stretched to the fixed size without keeping its proportions.
    QCOMPARE(dialog.TrainPicture().size(), QSize(202, 129));
    QCOMPARE(dialog.PanelPicture().size(), QSize(176, 160));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shown = dialog.grab().toImage();
    // Samples the middle of each picture: its top left corner plus half its size, so 194 + 202 / 2
    // across and 40 + 129 / 2 down for the train. The middle stays clear of any blending at the
    // edges.
    QCOMPARE(shown.pixelColor(194 + 101, 40 + 64), QColor(200, 30, 30));
    QCOMPARE(shown.pixelColor(9 + 88, 9 + 80), QColor(30, 30, 200));
    testing::SaveScreenshot(dialog, "train_information");
  }

  void ConfigureSavesTheFolders() {
    ConfigureDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure KVX"));
    QCOMPARE(dialog.Box(1).text(), QString::fromStdString(global.routefolder));
    dialog.Box(0).setText(QStringLiteral("/srv/bve/"));
    dialog.Box(3).clear();
    // A folder that does not exist is saved only when the user says so: No leaves the dialog open.
    fixture->ui.answers = {false, true};
    bool stayed = false;
    // Both clicks happen inside one callback while Run() is blocked. The first meets the answer
    // No, so the dialog must still be visible and the setting unchanged; the second meets Yes and
    // closes it.
    testing::WhenModal<ConfigureDialog>([&stayed](ConfigureDialog& shown) {
      testing::SaveScreenshot(shown, "configure");
      QAbstractButton* save = shown.findChild<QAbstractButton*>(QStringLiteral("control405"));
      save->click();
      stayed = shown.isVisible() && global.bvefolder != "/srv/bve";
      save->click();
    });
    QCOMPARE(dialog.Run(), kConfigureSaveButton.id);
    QVERIFY(stayed);
    // One question for each click. The text names just the simulator folder, as the fixture's
    // route and train folders exist.
    QCOMPARE(fixture->ui.entries.size(), size_t{2});
    QCOMPARE(fixture->ui.entries[0].text,
             std::string("Folder not found:\n\nBVE folder: /srv/bve\n\nSave all the same?"));
    // The slash typed at the end is dropped.
    QCOMPARE(global.bvefolder, std::string("/srv/bve"));
    QCOMPARE(global.bveexe, std::string("bve.exe"));
    // rfind with position 0 tests for a prefix, so the simulator folder must be the first line of
    // the file.
    QVERIFY(fixture->work.Read("kvx10_2.cfg").rfind("/srv/bve\r\n", 0) == 0);
  }

  void AboutNamesTheProgram() {
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    // The label has a name of its own instead of a control number.
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("aboutText"));
    QVERIFY(text != nullptr);
    QVERIFY(text->text().startsWith(QStringLiteral("Korvex\n")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    testing::SaveScreenshot(dialog, "about");
  }

  void MessageBoxesCarryCaptionAndIcon() {
    QtUserInterface ui;
    // ShowMessage blocks in the box's own event loop, and the timer set beforehand fires inside
    // that loop.
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Error"));
      // The angle brackets must come through unchanged, neither escaped nor dropped as markup.
      QCOMPARE(box->text(), QStringLiteral("Could not read the route:\n\n/r/<a>.csv"));
      QCOMPARE(box->icon(), QMessageBox::Critical);
      testing::SaveScreenshot(*box, "message_box");
      box->accept();
    });
    ui.ShowMessage("Error", "Could not read the route:\n\n/r/<a>.csv", MessageIcon::kError);

    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      QCOMPARE(box->icon(), QMessageBox::Question);
      // Pressing the real Yes button, instead of accepting the box, checks how AskYesNo turns the
      // button into its answer.
      box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(ui.AskYesNo("Question", "Take the branch line?"));
  }

 private:
  std::unique_ptr<testing::GuiFixture> fixture;
};

}  // namespace korvex

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(korvex::DialogsTest)
#include "dialogs_test.moc"
