#include "gui/main_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <vector>

#include "core/settings.h"
#include "gui/configure_dialog.h"
#include "gui/display_text.h"
#include "gui/info_dialogs.h"
#include "gui/progress_bar.h"
#include "gui/starting_options_dialog.h"
#include "shell/list_order.h"
#include "shell/navigation.h"
#include "shell/processing_run.h"
#include "shell/route_list.h"

// The compiled-in resources of the library (the window icon) are registered by name.
static void RegisterGuiResources() {
  Q_INIT_RESOURCE(korvex);
}

namespace korvex {

namespace {

// Fills a list with entries in list order; each row keeps the bytes of its entry.
void ShowEntries(QListWidget& list, const std::vector<std::string>& entries) {
  QSignalBlocker blocker(list);
  list.clear();
  for (size_t i : ListOrder(entries)) {
    list.addItem(DisplayText(entries[i]));
    list.item(list.count() - 1)->setData(kEntryBytesRole, QByteArray::fromStdString(entries[i]));
  }
}

std::string SelectedEntry(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (selected.isEmpty()) return {};
  return selected.front()->data(kEntryBytesRole).toByteArray().toStdString();
}

void MakeList(QListWidget& list, const char* name, QRect geometry) {
  list.setObjectName(QString::fromUtf8(name));
  list.setGeometry(geometry);
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setFrameShape(QFrame::Box);
}

}  // namespace

MainWindow::MainWindow(Launcher* launcher, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      launcher_(launcher) {
  RegisterGuiResources();
  setObjectName(QStringLiteral("MainWindowC"));
  setWindowTitle(QStringLiteral("Korvex 10.2 R2"));
  setWindowIcon(QIcon(QStringLiteral(":/korvex/korvex.png")));
  setFixedSize(kWidth, kHeight);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(240, 240, 240));
  setPalette(grey);
  setAutoFillBackground(true);

  QMenu* menu = menu_.addMenu(QStringLiteral("&Menu"));
  connect(menu->addAction(QStringLiteral("&Configure")), &QAction::triggered, this,
          &MainWindow::Configure);
  connect(menu->addAction(QStringLiteral("&About")), &QAction::triggered, this, &MainWindow::About);
  connect(menu->addAction(QStringLiteral("&Quit")), &QAction::triggered, this, &MainWindow::close);
  setLayout(&layout_);
  layout_.setContentsMargins(0, 0, 0, 0);
  layout_.setSpacing(0);
  layout_.setMenuBar(&menu_);
  layout_.addWidget(&client_);

  folder_.setParent(&client_);
  folder_.setObjectName(QStringLiteral("label303"));
  folder_.setGeometry(6, 6, 500, 20);
  folder_.setTextFormat(Qt::PlainText);
  routes_.setParent(&client_);
  MakeList(routes_, "routeList300", QRect(6, 32, 400, 376));
  routes_.setItemDelegate(&rows_);
  routes_.setUniformItemSizes(true);
  trains_.setParent(&client_);
  MakeList(trains_, "trainList301", QRect(424, 32, 200, 376));
  select_.setParent(&client_);
  select_.setObjectName(QStringLiteral("button302"));
  select_.setText(QStringLiteral("Select"));
  select_.setGeometry(514, 6, 110, 20);
  select_.setDefault(true);
  select_.setEnabled(false);

  connect(&routes_, &QListWidget::itemSelectionChanged, this, &MainWindow::RouteSelectionChanged);
  connect(&trains_, &QListWidget::itemSelectionChanged, this, &MainWindow::TrainSelectionChanged);
  connect(&routes_, &QListWidget::itemDoubleClicked, this, &MainWindow::RouteDoubleClicked);
  connect(&trains_, &QListWidget::itemDoubleClicked, this, &MainWindow::TrainDoubleClicked);
  connect(&select_, &QPushButton::clicked, this, &MainWindow::Select);

  FillRoutes(global.routefolder);
  FillTrains();
}

void MainWindow::FillRoutes(const std::string& folder) {
  ListContent content = FillRouteList(folder);
  if (!content.filled) return;
  ShowEntries(routes_, content.entries);
  // A long folder is shortened in its middle; the whole of it is the label's tool tip.
  const QString shown = DisplayText(content.label);
  folder_.setText(folder_.fontMetrics().elidedText(shown, Qt::ElideMiddle, folder_.width()));
  folder_.setToolTip(shown);
}

void MainWindow::FillTrains() {
  ListContent content = FillTrainList(global.trainfolder);
  if (content.filled) ShowEntries(trains_, content.entries);
}

void MainWindow::RouteSelectionChanged() {
  if (routes_.selectedItems().isEmpty()) return;
  if (SelectRouteEntry(SelectedEntry(routes_)) == RouteSelection::kFolder) {
    FillRoutes(global.currentfolder);
    select_.setEnabled(false);
  } else if (!trains_.selectedItems().isEmpty()) {
    select_.setEnabled(true);
  }
}

void MainWindow::TrainSelectionChanged() {
  if (trains_.selectedItems().isEmpty()) return;
  global.trainname = SelectedEntry(trains_);
  if (!routes_.selectedItems().isEmpty()) select_.setEnabled(true);
}

void MainWindow::RouteDoubleClicked() {
  if (global.routetype <= 0) return;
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
  if (choice != kChoiceCancel) Run(choice);
}

void MainWindow::Run(int choice) {
  bool done = false;
  running_ = true;
  {
    ProgressBarSink progress(&client_);
    done = RunProcessing(choice, &progress, launcher_);
  }
  running_ = false;
  // A simulator that could not be started has been reported; the window then stays.
  if (choice == kChoiceStartBve && done) close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A run holds the window until it ends.
  if (running_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void MainWindow::Configure() {
  ConfigureDialog dialog(this);
  dialog.Run();
  // Whatever the result, the route list shows the route folder again, and the route chosen from
  // it is looked for there.
  global.currentfolder = global.routefolder;
  FillRoutes(global.routefolder);
  FillTrains();
  select_.setEnabled(false);
}

void MainWindow::About() {
  AboutDialog dialog(this);
  dialog.exec();
}

}  // namespace korvex
