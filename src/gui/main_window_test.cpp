/*
 * Drives a MainWindow with synthetic mouse and key events and checks its widgets together with the
 * global state they change. init() gives every test a new fixture, launcher and window, and
 * cleanup() takes the window down before the fixture. The window fills its lists when it is built,
 * so a test that changes folders or files outside it calls Reopen() to have them read. A modal
 * dialog blocks inside exec(), so a test registers what to do with it through WhenModal before the
 * action that opens it.
 */
#include "gui/main_window.h"

#include <QDesktopServices>
#include <QHelpEvent>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "gui/configure_dialog.h"
#include "gui/gui_test_support.h"
#include "gui/info_dialogs.h"
#include "gui/progress_bar.h"
#include "gui/starting_options_dialog.h"
#include "platform/launcher.h"
#include "shell/processing_run.h"
#include "shell/route_list.h"

namespace korvex {

namespace {

// Finds a row by its stored entry bytes, not its text, and gives nullptr when there is none; a
// notice row stores no bytes. A refill deletes the items, so look a row up again after entering a
// folder instead of keeping the pointer.
QListWidgetItem* Row(QListWidget& list, const std::string& bytes) {
  for (int i = 0; i < list.count(); ++i) {
    if (list.item(i)->data(kEntryBytesRole).toByteArray().toStdString() == bytes)
      return list.item(i);
  }
  return nullptr;
}

// The texts as shown, from top to bottom. Unlike Row() it also sees a notice row, which is how the
// missing-folder test reads the message.
std::vector<std::string> Rows(QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
  return rows;
}

// The tool tip the list shows over a row; empty for none.
QString ToolTipOf(QListWidget& list, QListWidgetItem* item) {
  // The help event goes to the viewport, where an item view answers tool tip requests, and
  // visualItemRect is in the viewport's coordinates. sendEvent returns after the event is handled,
  // so the tip can be read at once.
  const QPoint at = list.visualItemRect(item).center();
  QHelpEvent event(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(list.viewport(), &event);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  // Qt hides a tool tip after a while; this one goes at once, so that the next look finds none.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // The name Qt gives to the label that shows its tool tips. A tip left standing would be taken
    // for the next row's, and the check that a short name has none would fail.
    if (widget->objectName() == QStringLiteral("qtooltip_label")) widget->hide();
  }
  return shown;
}

// Presses and releases at the centre of the row. The viewport, not the list, is the widget that
// receives mouse events in an item view.
void Click(QListWidget& list, QListWidgetItem* item) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// A double-click as the system delivers it: a click, then the double-click and its release.
void DoubleClick(QListWidget& list, QListWidgetItem* item) {
  // The point is taken before the first click, since that click may enter a folder, refill the
  // list and delete item. The double-click then lands on whatever row lies at the same place, as
  // it does for a user.
  const QPoint at = list.visualItemRect(item).center();
  Click(list, item);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one.
// RecordOpened is a public slot and Reopen no slot at all, so neither is run as a test.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The fixture comes first because the window reads the folders while it is being built.
    fixture = std::make_unique<testing::GuiFixture>();
    // A new launcher forgets earlier launches and any failure set by a test. It is assigned in
    // place, so its address stays the same.
    launcher = RecordingLauncher();
    Reopen();
  }
  void cleanup() {
    // The window goes first, while the fixture it works on still exists.
    window.reset();
    fixture.reset();
  }

  void ControlsLieAtTheirPlaces() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvex 10.2 R2"));
    QCOMPARE(window->size(), QSize(640, 460));
    // Equal minimum and maximum sizes are what setFixedSize leaves, so the user cannot resize the
    // window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->FolderLabel().geometry(), QRect(6, 6, 500, 20));
    QCOMPARE(window->RouteList().geometry(), QRect(6, 32, 400, 376));
    QCOMPARE(window->TrainList().geometry(), QRect(424, 32, 200, 376));
    QCOMPARE(window->SelectButton().geometry(), QRect(514, 6, 110, 20));
    QCOMPARE(window->SelectButton().text(), QStringLiteral("Select"));
    QVERIFY(window->SelectButton().isDefault());
    // Nothing is selected after the start, although both lists have rows.
    QVERIFY(!window->SelectButton().isEnabled());
    QCOMPARE(window->RouteList().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(window->TrainList().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString(global.routefolder));

    const QList<QAction*> menus = window->Menu().actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Menu"));
    QStringList items;
    QStringList names;
    for (QAction* action : menus[0]->menu()->actions()) {
      items << action->text();
      names << action->objectName();
    }
    QCOMPARE(items, (QStringList{"&Configure", "&About", "&Quit"}));
    // The object names follow the control numbers. Tests find controls by such names, as the
    // configure test does with "control406".
    QCOMPARE(names, (QStringList{"control102", "control105", "control101"}));

    // Folders first, then the files without regard to case; the trains.
    QCOMPARE(Rows(window->RouteList()),
             (std::vector<std::string>{"  (..)", "  (sub)", "hills.rw", "line.csv", "story.kvf"}));
    QCOMPARE(Rows(window->TrainList()), std::vector<std::string>{"Sprinter"});
    testing::SaveScreenshot(*window, "main_window");
  }

  // With both folders missing, each list holds one notice row that names its folder. The notice
  // must not behave as an entry under the mouse or the keyboard, and the global route and train
  // names must stay empty.
  void FirstStartSaysTheFolderIsMissing() {
    // No configuration file: the default folders, which do not exist.
    window.reset();
    global.routefolder = fixture->work.path() + "/bve/railway/route";
    global.currentfolder = global.routefolder;
    global.trainfolder = fixture->work.path() + "/bve/train";
    Reopen();

    QListWidget& routes = window->RouteList();
    QCOMPARE(Rows(routes), std::vector<std::string>{"Folder not found: " + global.routefolder +
                                                    ", use Menu > Configure"});
    QCOMPARE(Rows(window->TrainList()),
             std::vector<std::string>{"Folder not found: " + global.trainfolder +
                                      ", use Menu > Configure"});
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString(global.routefolder));
    testing::SaveScreenshot(*window, "main_window_first_start");
    // The notice is no entry: clicking it or pressing Enter on it selects nothing.
    Click(routes, routes.item(0));
    // Keys are sent as well as clicks because Enter acts on the current row, a separate path from
    // selecting with the mouse.
    routes.setFocus();
    QTest::keyClick(&routes, Qt::Key_Down);
    QTest::keyClick(&routes, Qt::Key_Return);
    QVERIFY(routes.selectedItems().isEmpty());
    QCOMPARE(global.routefile, std::string());
    Click(window->TrainList(), window->TrainList().item(0));
    QVERIFY(window->TrainList().selectedItems().isEmpty());
    QCOMPARE(global.trainname, std::string());
  }

  void LongNamesAreShortenedWithTheWholeNameAsToolTip() {
    const std::string route = "The_long_line_from_the_harbour_to_the_mountains_and_back.csv";
    const std::string train = "Sprinter_with_four_cars_and_a_dining_car";
    fixture->work.Write("routes/" + route, "");
    fixture->work.Write("trains/" + train + "/train.dat", "");
    // The new files appear only after the folders are read again.
    Reopen();
    struct Case {
      QListWidget& list;
      std::string longName;
      std::string shortName;
    };
    // Each list is tried with one name too long for its width and one that fits, so both outcomes
    // of the tool tip are covered.
    const Case cases[] = {{window->RouteList(), route, "line.csv"},
                          {window->TrainList(), train, "Sprinter"}};
    for (const Case& c : cases) {
      QVERIFY(!c.list.horizontalScrollBar()->isVisible());
      QListWidgetItem* row = Row(c.list, c.longName);
      // The row ends inside the viewport, so the long name is shortened and does not widen the
      // list.
      QVERIFY(c.list.visualItemRect(row).right() < c.list.viewport()->width());
      QCOMPARE(ToolTipOf(c.list, row), QString::fromStdString(c.longName));
      QCOMPARE(ToolTipOf(c.list, Row(c.list, c.shortName)), QString());
    }
    testing::SaveScreenshot(*window, "main_window_long_names");
  }

  void RowsAreSixteenPixelsAndColouredByKind() {
    QListWidget& list = window->RouteList();
    Click(list, Row(list, "line.csv"));
    // One picture of the viewport serves all the pixel checks below, so its coordinates are those
    // of visualItemRect.
    const QImage shown = list.viewport()->grab().toImage();
    for (int i = 0; i < list.count(); ++i) {
      const QRect row = list.visualItemRect(list.item(i));
      QCOMPARE(row.height(), 16);
      RowColour expected =
          RouteRowColour(list.item(i)->data(kEntryBytesRole).toByteArray().toStdString());
      // Sampled 20 pixels from the right edge, where these short names leave only the background.
      // The loop includes the selected row, which must keep the colour of its kind.
      QCOMPARE(shown.pixelColor(row.right() - 20, row.center().y()),
               QColor(expected.red, expected.green, expected.blue));
    }
    // The selected row is framed, not highlighted.
    const QRect selected = list.visualItemRect(Row(list, "line.csv"));
    QCOMPARE(shown.pixelColor(selected.right() - 20, selected.center().y()), QColor(225, 255, 193));
    int dots = 0;
    for (int x = selected.left(); x <= selected.right(); ++x) {
      if (shown.pixelColor(x, selected.top()) == QColor(Qt::black)) ++dots;
    }
    // A dotted line with every second pixel black gives about half the width: in a row 380 wide,
    // some 190 dots against a limit of 95. A quarter leaves room for other spacing but rejects a
    // row without a frame.
    QVERIFY(dots > selected.width() / 4);
    testing::SaveScreenshot(*window, "main_window_rows");
  }

  // One click on a folder row is enough to enter it. The label follows the current folder and
  // "(..)" leads back, while a folder leaves routetype at 0.
  void SelectingAFolderEntersIt() {
    QListWidget& list = window->RouteList();
    Click(list, Row(list, "  (sub)"));
    QCOMPARE(QString::fromStdString(global.currentfolder),
             QString::fromStdString(global.routefolder + "/sub"));
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString(global.currentfolder));
    QCOMPARE(Rows(list), (std::vector<std::string>{"  (..)", "inner.csv"}));
    QCOMPARE(global.routetype, 0);

    Click(list, Row(list, "  (..)"));
    QCOMPARE(global.currentfolder, global.routefolder);
    // The same five rows as at the start: two folders and three files.
    QCOMPARE(list.count(), 5);
  }

  // The button needs both selections, in either order. The steps go from a train alone, to a train
  // with a route, into a folder where the route is lost, and to a route in that folder.
  void SelectNeedsARouteFileAndATrain() {
    QListWidget& routes = window->RouteList();
    QListWidget& trains = window->TrainList();
    QPushButton& select = window->SelectButton();

    Click(trains, trains.item(0));
    QCOMPARE(global.trainname, std::string("Sprinter"));
    QVERIFY(!select.isEnabled());  // no route row selected yet
    Click(routes, Row(routes, "hills.rw"));
    QVERIFY(select.isEnabled());
    QCOMPARE(global.routefile, std::string("hills.rw"));
    // Selecting the .rw file sets 1, where entering a folder leaves 0.
    QCOMPARE(global.routetype, 1);

    Click(routes, Row(routes, "  (sub)"));  // navigation disables it again
    QVERIFY(!select.isEnabled());
    Click(routes, Row(routes, "inner.csv"));
    // No second click on the train was needed: its selection outlasts the change of folder, and
    // the route alone enables the button again.
    QVERIFY(select.isEnabled());
  }

  void DoubleClicksOpenTheInformation() {
    QListWidget& routes = window->RouteList();
    // Starts as false and is set only inside the handler, so the test also fails when no dialog
    // opens.
    bool routeinfo = false;
    testing::WhenModal<RouteInfoDialog>([&routeinfo](RouteInfoDialog& dialog) {
      routeinfo = dialog.DescriptionBox().toPlainText() == QStringLiteral("A story");
      // Ends the dialog's exec(); without it the double-click below would not return.
      dialog.accept();
    });
    DoubleClick(routes, Row(routes, "story.kvf"));
    QVERIFY(routeinfo);

    bool traininfo = false;
    testing::WhenModal<TrainInfoDialog>([&traininfo](TrainInfoDialog& dialog) {
      traininfo = dialog.NameLabel().text() == QStringLiteral("Sprinter");
      dialog.accept();
    });
    QListWidget& trains = window->TrainList();
    // Goes through TrainDoubleClicked, which opens its dialog without the check that
    // RouteDoubleClicked makes first.
    DoubleClick(trains, trains.item(0));
    QVERIFY(traininfo);
  }

  // The first click of the pair enters the folder and refills the list, so the second press falls
  // on a row of the new list. That press must neither select the row nor open its information.
  void DoubleClickOnAFolderOnlyEntersIt() {
    bool opened = false;
    testing::WhenModal<RouteInfoDialog>(
        [&opened](RouteInfoDialog& dialog) {
          // Records an unwanted dialog and closes it, so that the test fails at the check below
          // instead of hanging in exec().
          opened = true;
          dialog.accept();
        },
        0);
    QListWidget& routes = window->RouteList();
    // In the folder entered, the route inner.csv lies where "(sub)" was.
    DoubleClick(routes, Row(routes, "  (sub)"));  // a dialog would have been open inside it
    QVERIFY(!opened);
    QCOMPARE(QString::fromStdString(global.currentfolder),
             QString::fromStdString(global.routefolder + "/sub"));
    // The second press left inner.csv unselected, and the route name stays empty too.
    QVERIFY(routes.selectedItems().isEmpty());
    QCOMPARE(global.routefile, std::string());

    // "(..)" lies where "(..)" was: going up goes up once.
    DoubleClick(routes, Row(routes, "  (..)"));
    // Going up twice would end in the folder above the route folder.
    QCOMPARE(global.currentfolder, global.routefolder);
    QVERIFY(routes.selectedItems().isEmpty());
  }

  // In the route list the current row and the selected row are separate. Moving only changes the
  // current row, so passing over "(sub)" does not enter it; Enter or Space then acts on that row
  // as a click would.
  void KeysMoveTheCurrentRowAndEnterOrSpaceActOnIt() {
    QListWidget& list = window->RouteList();
    list.setFocus();
    const Qt::Key moves[] = {Qt::Key_Down,     Qt::Key_End,  Qt::Key_PageUp,
                             Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Up};
    for (Qt::Key key : moves) {
      QTest::keyClick(&list, key);
      QCOMPARE(global.currentfolder, global.routefolder);
      QVERIFY(list.selectedItems().isEmpty());
    }
    // Of the five rows only "line.csv" starts with this letter, so the jump has one possible
    // target.
    QTest::keyClicks(&list, "l");  // the first letter of a name
    QCOMPARE(list.currentItem(), Row(list, "line.csv"));
    QVERIFY(list.selectedItems().isEmpty());
    QCOMPARE(global.routefile, std::string());
    // The current row, not selected, is framed in the highlight colour.
    const QRect current = list.visualItemRect(list.currentItem());
    // The top edge at the middle of the row is where the frame runs. The picture is taken anew
    // because the current row has just changed.
    QCOMPARE(list.viewport()->grab().toImage().pixelColor(current.center().x(), current.top()),
             list.palette().color(QPalette::Highlight));

    // Home goes to "(..)" in the first row and Down to "(sub)" in the second, wherever the current
    // row was before.
    QTest::keyClick(&list, Qt::Key_Home);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentItem(), Row(list, "  (sub)"));
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(global.currentfolder),
             QString::fromStdString(global.routefolder + "/sub"));

    QTest::keyClick(&list, Qt::Key_Down);  // the refilled list starts at its first row
    QCOMPARE(list.currentItem(), Row(list, "  (..)"));
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentItem(), Row(list, "inner.csv"));
    // Enter was used on a folder, Space is used on a file; here the row becomes selected.
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(global.routefile, std::string("inner.csv"));
    QCOMPARE(list.selectedItems(), QList<QListWidgetItem*>{Row(list, "inner.csv")});
    // The button turns on only if the key press selected the route as a click does.
    Click(window->TrainList(), window->TrainList().item(0));
    QVERIFY(window->SelectButton().isEnabled());
    testing::SaveScreenshot(*window, "main_window_keyboard");
  }

  // A disabled button cannot take the focus, so a train and a route are selected first. The dots
  // are counted without the focus and with it, which shows that they belong to the focus frame and
  // not to the button's usual drawing.
  void SelectShowsItsFocus() {
    Click(window->TrainList(), window->TrainList().item(0));
    Click(window->RouteList(), Row(window->RouteList(), "line.csv"));
    QPushButton& select = window->SelectButton();
    // Dots of the button's text colour along the line where the frame lies.
    auto frameDots = [&select] {
      const QImage shown = select.grab().toImage();
      int dots = 0;
      for (int x = 0; x < shown.width(); ++x) {
        // Only the line three pixels below the top edge is scanned, clear of the button's text in
        // the middle.
        if (shown.pixelColor(x, 3) == select.palette().color(QPalette::ButtonText)) ++dots;
      }
      return dots;
    };
    QCOMPARE(frameDots(), 0);
    // Gives the focus with the reason that the Tab key would.
    select.setFocus(Qt::TabFocusReason);
    QVERIFY(select.hasFocus());
    QVERIFY(frameDots() > select.width() / 4);
  }

  // Starts inside "(sub)" with a route selected, so that the return to the route folder, the
  // refilled list and the lost route selection can all be seen.
  void ConfigureGoesBackToTheRouteFolder() {
    Click(window->TrainList(), window->TrainList().item(0));
    Click(window->RouteList(), Row(window->RouteList(), "  (sub)"));
    Click(window->RouteList(), Row(window->RouteList(), "inner.csv"));
    QVERIFY(window->SelectButton().isEnabled());

    testing::WhenModal<ConfigureDialog>([](ConfigureDialog& dialog) {
      dialog.findChild<QAbstractButton*>(QStringLiteral("control406"))->click();
    });
    // The first item of the only menu, "&Configure", as the test of the controls checks. trigger()
    // returns once the dialog has been closed by the handler above.
    QAction* configure = window->Menu().actions()[0]->menu()->actions()[0];
    configure->trigger();

    QCOMPARE(global.currentfolder, global.routefolder);
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString(global.routefolder));
    QCOMPARE(window->RouteList().count(), 5);
    QVERIFY(!window->SelectButton().isEnabled());
  }

  void ProcessOnlyFromTheWindowWritesTheRoute() {
    Click(window->TrainList(), window->TrainList().item(0));
    Click(window->RouteList(), Row(window->RouteList(), "line.csv"));
    QVERIFY(window->SelectButton().isEnabled());

    testing::WhenModal<StartingOptionsDialog>([](StartingOptionsDialog& dialog) {
      testing::SaveScreenshot(dialog, "starting_options_from_window");
      dialog.Button(kChoiceProcessOnly)->click();
    });
    // Clicks the button instead of calling Select(), so the signal's connection is covered along
    // with the way from the dialog's choice to the run.
    QTest::mouseClick(&window->SelectButton(), Qt::LeftButton);

    QVERIFY(fixture->work.Exists("routes/kvxtemp.csv"));
    QVERIFY(fixture->work.Read("routes/kvxtemp.csv").find("58302697") != std::string::npos);
    QVERIFY(fixture->work.Exists("kvx10_2.cfg"));
    // This choice only writes the route: nothing is launched, the window stays open and no message
    // is recorded.
    QVERIFY(launcher.launches.empty());
    QVERIFY(window->isVisible());
    QVERIFY(window->findChild<QProgressBar*>() == nullptr);  // the bar lives only during the run
    QVERIFY(fixture->ui.entries.empty());

    // Where the route went, until the next action.
    QCOMPARE(window->FolderLabel().text(),
             QString::fromStdString("Route written to " + global.tempcsv));
    testing::SaveScreenshot(*window, "main_window_after_process_only");
    // This train is already selected, so the click changes no selection. The label goes back to
    // the folder only because the window's event filter sees the input.
    Click(window->TrainList(), window->TrainList().item(0));
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString(global.routefolder));
  }

  void TechChartOffersToOpenTheChart() {
    // Sends file URLs to RecordOpened instead of the desktop, so no browser starts during the
    // test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "RecordOpened");
    Click(window->TrainList(), window->TrainList().item(0));
    Click(window->RouteList(), Row(window->RouteList(), "line.csv"));
    // One answer for each of the two runs: the first declines the chart, the second accepts it.
    fixture->ui.answers = {false, true};
    window->Run(kChoiceTechChart);
    QVERIFY(opened.isEmpty());
    const std::string chart = fixture->work.path() + "/chart.html";
    // The label reports the chart even though opening it was declined.
    QCOMPARE(window->FolderLabel().text(), QString::fromStdString("Chart written to " + chart));
    window->Run(kChoiceTechChart);
    // The handler is registered for the whole process, so it is taken out before the remaining
    // tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(chart))});
    // One recorded question for each run, whatever the answer was.
    QCOMPARE(fixture->ui.entries.size(), size_t{2});
  }

  void InputDuringARunIsDropped() {
    QListWidget& routes = window->RouteList();
    Click(window->TrainList(), window->TrainList().item(0));
    Click(routes, Row(routes, "line.csv"));
    // A click on "(sub)" that comes in while the run goes on.
    const QPoint at = routes.visualItemRect(Row(routes, "  (sub)")).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Posted, not sent: the press and the release wait in the queue until events are processed,
      // as real input does during a run. Qt owns and deletes posted events.
      QCoreApplication::postEvent(routes.viewport(),
                                  new QMouseEvent(type, at, routes.viewport()->mapToGlobal(at),
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }
    window->Run(kChoiceProcessOnly);
    // Delivers whatever the run might have left in the queue, so that a click merely delayed would
    // show in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(global.currentfolder, global.routefolder);
    QCOMPARE(routes.selectedItems(), QList<QListWidgetItem*>{Row(routes, "line.csv")});

    Click(routes, Row(routes, "  (sub)"));  // after the run the list takes clicks again
    QCOMPARE(QString::fromStdString(global.currentfolder),
             QString::fromStdString(global.routefolder + "/sub"));
  }

  // The failed launch comes first because a successful one closes the window, and both are tried
  // on the same one.
  void StartBveClosesTheWindowUnlessTheLaunchFails() {
    Click(window->TrainList(), window->TrainList().item(0));
    Click(window->RouteList(), Row(window->RouteList(), "line.csv"));

    launcher.succeed = false;
    window->Run(kChoiceStartBve);
    QCOMPARE(launcher.launches.size(), size_t{1});
    QVERIFY(window->isVisible());
    QCOMPARE(fixture->ui.entries.size(), size_t{1});
    // rfind with position 0 matches only at the start of the text, so this asks whether the
    // message begins with these words. What follows them is left open.
    QCOMPARE(fixture->ui.entries[0].text.rfind("Could not start the simulator:", 0), size_t{0});

    launcher.succeed = true;
    window->Run(kChoiceStartBve);
    // The launcher keeps the failed attempt in its list, so the successful one is the second, at
    // index 1.
    QCOMPARE(launcher.launches.size(), size_t{2});
    QCOMPARE(launcher.launches[1].args[1], global.tempcsv);
    QVERIFY(!window->isVisible());
  }

  void ProgressBarLiesOverTheLabelAndTheButton() {
    {
      // The bar spans 5 to 625 across and 5 to 27 down in the client area. The label (6 to 506, 6
      // to 26) and the button (514 to 624, 6 to 26) lie inside it.
      ProgressBarSink progress(&window->Client());
      QCOMPARE(progress.bar().geometry(), QRect(5, 5, 620, 22));
      QCOMPARE(progress.bar().minimum(), 0);
      QCOMPARE(progress.bar().maximum(), 100);
      progress.SetPosition(40);
      QCOMPARE(progress.bar().value(), 40);
      QVERIFY(progress.bar().isVisible());
      testing::SaveScreenshot(*window, "main_window_running");
    }
    // The bar goes with its sink, and the controls beneath can be seen again.
    QVERIFY(window->findChild<QProgressBar*>() == nullptr);
  }

 public slots:
  // Stands in for the desktop's browser.
  void RecordOpened(const QUrl& url) { opened << url; }

 private:
  // The old window is destroyed before the new one is built. Assigning directly would have both
  // alive for a moment, each with its own event filter on the application.
  void Reopen() {
    window.reset();
    window = std::make_unique<MainWindow>(&launcher);
    window->show();
    // The pixel, focus and tool tip checks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  QList<QUrl> opened;
  std::unique_ptr<testing::GuiFixture> fixture;
  // Declared before window, which keeps a pointer to it, so that the window is destroyed first.
  RecordingLauncher launcher;
  std::unique_ptr<MainWindow> window;
};

}  // namespace korvex

// Supplies main() with a QApplication, which widgets need. The .moc file is included because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(korvex::MainWindowTest)
#include "main_window_test.moc"
