/*
 * Builds the window's controls and passes user actions to state_, which decides what the lists
 * hold, what the label says and whether "Select" is enabled. Selecting a route row hands its
 * stored bytes to the state, and Show() puts the refill that comes back into the lists. Select()
 * leads through the starting options to Run(), which shows a progress bar while the state works
 * and then the result in the label, until a timer or the user's next input ends it.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <vector>

#include "gui/configure_dialog.h"
#include "gui/control_text.h"
#include "gui/display_text.h"
#include "gui/info_dialogs.h"
#include "gui/input_drop.h"
#include "gui/progress_bar.h"
#include "gui/starting_options_dialog.h"
#include "shell/list_order.h"
#include "shell/processing_run.h"

namespace korvex {

namespace {

// Fills a list with entries in list order, each row keeping the bytes of its entry, or with the
// notice row, which is written as an entry is but cannot be selected.
void ShowEntries(QListWidget& list, const ListContent& content) {
  // Without the blocker, clearing a list with a selected row would emit itemSelectionChanged and
  // reach the state as a deselection in the middle of a refill.
  QSignalBlocker blocker(list);
  list.clear();
  if (!content.notice.empty()) {
    auto* notice = new QListWidgetItem(DisplayText(content.notice), &list);
    notice->setFlags(Qt::ItemIsEnabled);
  }
  // ListOrder gives indices into entries, so the text and the stored bytes of a row come from the
  // same entry.
  for (size_t i : ListOrder(content.entries)) {
    list.addItem(DisplayText(content.entries[i]));
    list.item(list.count() - 1)
        ->setData(kEntryBytesRole, QByteArray::fromStdString(content.entries[i]));
  }
}

// The reverse of what ShowEntries stores: the state gets the entry's own bytes back, not the text
// made for display.
std::string EntryBytes(const QListWidgetItem& row) {
  return row.data(kEntryBytesRole).toByteArray().toStdString();
}

void MakeList(QListWidget& list, int id, QRect geometry) {
  list.setObjectName(ControlName(id));
  list.setGeometry(geometry);
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A long name is shortened in its middle, which keeps a route's extension in sight.
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setTextElideMode(Qt::ElideMiddle);
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setFrameShape(QFrame::Box);
}

QAction* AddItem(QMenu& menu, const ControlText& item) {
  QAction* action = menu.addAction(QString());
  SetControl(*action, item);
  return action;
}

}  // namespace

MainWindow::MainWindow(Launcher* launcher, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      state_(launcher) {
  setObjectName(FixedText(kMainWindowClass));
  setWindowTitle(FixedText(MainWindowTitle()));
  setFixedSize(kWidth, kHeight);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(240, 240, 240));
  setPalette(grey);
  setAutoFillBackground(true);

  QMenu* menu = menu_.addMenu(FixedText(kMenuText));
  connect(AddItem(*menu, kConfigureItem), &QAction::triggered, this, &MainWindow::Configure);
  connect(AddItem(*menu, kAboutItem), &QAction::triggered, this, &MainWindow::About);
  connect(AddItem(*menu, kQuitItem), &QAction::triggered, this, &MainWindow::close);
  setLayout(&layout_);
  layout_.setContentsMargins(0, 0, 0, 0);
  layout_.setSpacing(0);
  layout_.setMenuBar(&menu_);
  layout_.addWidget(&client_);

  folder_.setParent(&client_);
  folder_.setObjectName(ControlName(kFolderLabel));
  folder_.setGeometry(6, 6, 500, 20);
  folder_.setTextFormat(Qt::PlainText);
  routes_.setParent(&client_);
  MakeList(routes_, kRouteList, QRect(6, 32, 400, 376));
  routes_.setItemDelegate(&rows_);
  routes_.setUniformItemSizes(true);
  trains_.setParent(&client_);
  MakeList(trains_, kTrainList, QRect(424, 32, 200, 376));
  trains_.setItemDelegate(&trainRows_);
  select_.setParent(&client_);
  SetControl(select_, kSelectButton);
  select_.setGeometry(514, 6, 110, 20);
  select_.setDefault(true);

  connect(&routes_, &QListWidget::itemSelectionChanged, this, &MainWindow::RouteSelectionChanged);
  connect(&trains_, &QListWidget::itemSelectionChanged, this, &MainWindow::TrainSelectionChanged);
  connect(&routes_, &QListWidget::itemDoubleClicked, this, &MainWindow::RouteDoubleClicked);
  connect(&trains_, &QListWidget::itemDoubleClicked, this, &MainWindow::TrainDoubleClicked);
  connect(&select_, &QPushButton::clicked, this, &MainWindow::Select);
  result_.setSingleShot(true);
  result_.setInterval(kRunResultMilliseconds);
  connect(&result_, &QTimer::timeout, this, &MainWindow::EndResult);
  // Installed on the application because clicks and keys are delivered to the child controls, not
  // to this window itself.
  QApplication::instance()->installEventFilter(this);

  Show(state_.Open());
}

// A list whose part of the refill is not filled keeps its rows and its selection; the label and
// the button are brought up to date in either case.
void MainWindow::Show(const ListRefill& refill) {
  if (refill.routes.filled) ShowEntries(routes_, refill.routes);
  if (refill.trains.filled) ShowEntries(trains_, refill.trains);
  ShowLabel();
  select_.setEnabled(state_.CanSelect());
}

void MainWindow::ShowLabel() {
  // A long text is shortened in its middle; the whole of it is the label's tool tip.
  const QString shown = DisplayText(state_.Label());
  folder_.setText(folder_.fontMetrics().elidedText(shown, Qt::ElideMiddle, folder_.width()));
  folder_.setToolTip(shown);
}

void MainWindow::EndResult() {
  // When input ends the result before the time is up, the timer is still running and would call
  // this a second time.
  result_.stop();
  state_.EndResult();
  ShowLabel();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: returning false lets it go on to its target, so the click that
  // ends the result also does its usual work.
  if (state_.ShowsResult() && IsUserInputTo(*this, watched, *event)) EndResult();
  return false;
}

void MainWindow::RouteSelectionChanged() {
  const QList<QListWidgetItem*> selected = routes_.selectedItems();
  if (selected.isEmpty()) {
    state_.DeselectRoute();
    return;
  }
  Show(state_.SelectRoute(EntryBytes(*selected.front())));
}

void MainWindow::TrainSelectionChanged() {
  const QList<QListWidgetItem*> selected = trains_.selectedItems();
  if (selected.isEmpty()) {
    state_.DeselectTrain();
    return;
  }
  // A train selection refills neither list, so only the button needs an update.
  state_.SelectTrain(EntryBytes(*selected.front()));
  select_.setEnabled(state_.CanSelect());
}

void MainWindow::RouteDoubleClicked() {
  if (!state_.RouteHasInformation()) return;
  RouteInfoDialog dialog(this);
  dialog.exec();
}

void MainWindow::TrainDoubleClicked() {
  TrainInfoDialog dialog(this);
  dialog.exec();
}

void MainWindow::Select() {
  StartingOptionsDialog dialog(this);
  int choice = dialog.Run();
  if (IsProcessingChoice(choice)) Run(choice);
}

void MainWindow::Run(int choice) {
  bool closes = false;
  {
    // The inner scope takes the bar away before the window closes or the label, which the bar
    // covers, shows the result.
    ProgressBarSink progress(&client_);
    closes = state_.Run(choice, &progress);
  }
  if (closes) {
    close();
    return;
  }
  ShowLabel();
  if (state_.ShowsResult()) result_.start();
  // Asked after the label is set and its timer started, so the result already shows. An empty path
  // means there is nothing to open.
  const std::string chart = state_.OfferChart();
  if (!chart.empty()) QDesktopServices::openUrl(QUrl::fromLocalFile(DisplayText(chart)));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // "Quit" and the end of a run call close(), so they pass this check as well as the title bar's
  // button.
  if (!state_.CanClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void MainWindow::Configure() {
  ConfigureDialog dialog(this);
  dialog.Run();
  // Done however the dialog was left, as its outcome is not looked at here.
  Show(state_.AfterConfigure());
}

void MainWindow::About() {
  AboutDialog dialog(this);
  dialog.exec();
}

}  // namespace korvex
