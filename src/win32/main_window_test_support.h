#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/launcher.h"
#include "win32/main_window.h"
#include "win32/win32_test_support.h"

namespace korvex::testing {

// The main window, open on a route folder with the routes "line.csv", "hills.rw", "story.kvf" and
// the folder "sub" holding "inner.csv", and on a train folder with the train "Sprinter"; the
// simulator's launches and the charts opened in the browser are recorded. Controls and lists are
// named by their numbers, rows by their texts.
class MainWindowTest : public Win32Test {
 protected:
  void SetUp() override;

  WindowHandle Item(int id);

  // The window closed and opened again, with the folders global names now.
  void Reopen();

  std::intptr_t SelectedRowOf(int list);
  // The list's rows as the user sees them.
  std::vector<std::string> Rows(int list);
  std::string CurrentRow() { return Rows(300).at(static_cast<size_t>(SelectedRowOf(300))); }

  // A key pressed (or, for a character, typed) on the route list, taken by the window's message
  // loop as the user's would be.
  void Key(unsigned message, std::uintptr_t key);
  void Key(std::uintptr_t key);

  // Where a click on the middle of a list's row lands, as a mouse message's point.
  std::intptr_t PointOf(int list, const std::string& row);
  // A click with the mouse in the middle of a list's row.
  void Click(int list, const std::string& row);
  // A click on the row that waits in the queue, as the user's does while the window is busy.
  void PostClick(int list, const std::string& row);
  // The messages waiting in the queue, taken as the window's message loop takes them.
  void TakeMessages();

  // Presses "Select" and leaves the starting options with the button choice.
  void SelectAndLeaveWith(int choice);

  RecordingLauncher launcher;
  std::vector<std::string> opened;  // the charts opened in the browser
  MainWindow window{&launcher, [this](const std::string& chart) { opened.push_back(chart); }};
};

}  // namespace korvex::testing
