#pragma once

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/focus_frame_button.h"
#include "gui/route_list_widget.h"
#include "gui/route_row_delegate.h"
#include "shell/main_window_state.h"

namespace korvex {

class Launcher;

// Korvex's one window: the folder label, the route list with folder navigation, the train list,
// "Select", which opens the starting options and runs the choice made there, and the menu. Its
// widgets pass their events to a MainWindowState and show what it decides.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 460;

  // launcher starts the simulator for "Start BVE".
  explicit MainWindow(Launcher* launcher, QWidget* parent = nullptr);

  // The area below the menu, where the controls and the progress bar of a run lie.
  QWidget& Client() { return client_; }
  QLabel& FolderLabel() { return folder_; }
  QListWidget& RouteList() { return routes_; }
  QListWidget& TrainList() { return trains_; }
  QPushButton& SelectButton() { return select_; }
  QMenuBar& Menu() { return menu_; }

  // "Select": the starting options, then the run of the choice made there.
  void Select();
  // Runs the processing for a choice code; "Start BVE" closes the window once it has launched.
  void Run(int choice);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The user's next action ends a run's result in the folder label.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const ListRefill& refill);
  void ShowLabel();
  void EndResult();
  void RouteSelectionChanged();
  void TrainSelectionChanged();
  void RouteDoubleClicked();
  void TrainDoubleClicked();
  void Configure();
  void About();

  MainWindowState state_;
  QMenuBar menu_;
  QWidget client_;
  QLabel folder_;
  RouteListWidget routes_;
  QListWidget trains_;
  FocusFrameButton select_;
  RouteRowDelegate rows_;
  ElidedRowDelegate trainRows_;
  QTimer result_;  // how long the label shows a run's result
  QVBoxLayout layout_;
};

}  // namespace korvex
