#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "shell/main_window_state.h"
#include "win32/list_rows.h"
#include "win32/route_list_widget.h"
#include "win32/row_tool_tip.h"
#include "win32/window_handle.h"

namespace korvex {

class Launcher;

// Opens a file with the program the system opens its kind of file with: chart.html in the
// browser.
void OpenWithItsProgram(const std::string& path);

// Korvex's one window, of the registered class kMainWindowClass: the folder label, the route list
// with folder navigation and its rows in the colours of their kinds, the train list, "Select",
// which opens the starting options and runs the choice made there, and the menu. Its controls
// pass their events to a MainWindowState and show what it decides. A name too long for its list
// is shortened in the middle, its whole text in a tool tip. Focus rectangles always show, also
// before the keyboard is used. After a run the label shows where its output went, until the
// user's next action or for kRunResultMilliseconds.
class MainWindow {
 public:
  // launcher starts the simulator for "Start BVE"; openChart opens the chart of "Tech chart" when
  // the user wants it opened.
  explicit MainWindow(Launcher* launcher,
                      std::function<void(const std::string&)> openChart = OpenWithItsProgram)
      : state_(launcher), openChart_(std::move(openChart)) {}
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Registers the window class, opens the window with its lists filled and shows it. False,
  // after telling the user, when the class or the window could not be made.
  bool Open();

  // The window; null before Open and once it is destroyed.
  WindowHandle Handle() const { return window_; }

  // One message of the window, passed on by its class's window procedure.
  std::intptr_t HandleMessage(WindowHandle window, unsigned message, std::uintptr_t wparam,
                              std::intptr_t lparam);

  // Takes the thread's messages to its windows until the program's end is asked for, with the
  // keyboard moving between the window's controls as between a dialog's; the exit code asked
  // for.
  int RunMessageLoop();

 private:
  void CreateControls();
  void SetMenuTexts();
  void Show(const ListRefill& refill);
  void ShowLabel();
  void EndResult();
  void Command(int id, int notification);
  void RouteSelectionChanged();
  void TrainSelectionChanged();
  void RouteDoubleClicked();
  void TrainDoubleClicked();
  void Select();
  void Run(int choice);
  void Configure();
  void About();

  MainWindowState state_;
  std::function<void(const std::string&)> openChart_;
  WindowHandle window_ = nullptr;
  WindowHandle label_ = nullptr;
  WindowHandle routes_ = nullptr;
  RouteListWidget routeInput_;
  RowToolTip routeTip_;
  WindowHandle trains_ = nullptr;
  RowToolTip trainTip_;
  WindowHandle select_ = nullptr;
  ListRows routeRows_;
  ListRows trainRows_;
};

}  // namespace korvex
