#pragma once

#include <string>

#include "win32/window_handle.h"

namespace korvex {

// The driver of the desktop smoke test (win32_smoke_test.sh), run by the tests' build of
// korvex.exe (win32_smoke_main.cpp): once the main window is up, the program works it itself, as
// a user would with the mouse, and tells the test what it sees, step by step. Each report is a
// file in the test's folder; after writing one the program waits, with its windows still drawn,
// until the test answers with a file of the same name and ".done" (its screenshot is taken):
//   main-window.txt  the window's class and title, the folder label and the rows of both lists;
//   options.txt      once the named route and train rows are selected and "Select" is pressed:
//                    the starting options dialog's caption and each of its option controls, or
//                    "missing" and the number of one the dialog lacks;
//   run.txt          once "Process only" has been pressed and its run made, with the folder
//                    label, which says where the route went; then the window is closed.
// A step that cannot be made (a row that is not listed, "Select" disabled, no dialog) is reported
// in the step's file, and the window is closed.
class SmokeTestDriver {
 public:
  SmokeTestDriver(WindowHandle window, std::string folder, std::string route, std::string train);
  ~SmokeTestDriver();
  SmokeTestDriver(const SmokeTestDriver&) = delete;
  SmokeTestDriver& operator=(const SmokeTestDriver&) = delete;

  // Takes the next step when the one before it is done; the program's timer calls it.
  void Tick();

 private:
  enum class Step { kReportWindow, kSelect, kReportOptions, kProcess, kReportRun, kDone };

  bool Answered(const char* report) const;
  void Report(const char* report, const std::string& text);
  void Finish(const char* report, const std::string& text);
  void ReportWindow();
  void SelectRows();
  void ReportOptions();
  void ProcessOnly();

  WindowHandle window_;
  std::string folder_;
  std::string route_;
  std::string train_;
  Step step_ = Step::kReportWindow;
  const char* awaited_ = nullptr;  // the report whose answer the next step waits for
  WindowHandle dialog_ = nullptr;
  int ticks_ = 0;
};

}  // namespace korvex
