/*
 * Works the main window from a timer and writes what it sees as report files. Each tick first
 * checks whether a written report still waits for its answer, and otherwise runs the step that
 * step_ names; the step then sets the one to follow. Selections are sent as messages, so their
 * effects can be read at once, while clicks are posted, so that the tick returns before a dialog
 * or a run begins. Finish writes the last report and asks the window to close.
 */
#include "desktop/smoke_test_driver.h"

#include "platform/windows_api.h"

#include <span>
#include <utility>

#include "platform/files.h"
#include "platform/paths.h"
#include "shell/main_window_state.h"
#include "shell/processing_run.h"
#include "shell/starting_options.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/modal_dialog.h"

namespace korvex {

namespace {

// The driver's timer on the main window; the window holds the driver as a property.
constexpr UINT_PTR kTimer = 1;
// kMaxTicks counts these ticks: 1200 of 100 ms make 120 seconds, so a change here also changes how
// long a step waits.
constexpr UINT kTickMilliseconds = 100;
constexpr const wchar_t* kDriverProperty = L"KorvexSmokeTestDriver";
// How long a step waits for the test's answer or for a dialog: two minutes.
constexpr int kMaxTicks = 1200;

constexpr const char* kWindowReport = "main-window.txt";
constexpr const char* kOptionsReport = "options.txt";
constexpr const char* kRunReport = "run.txt";

// The boxes of the starting options dialog that the report lists beside its buttons.
constexpr int kOptionBoxes[] = {kChanceBox, kStartTimeBox, kSignalSystemList};

// KillTimer does not take back timer messages already queued, so a tick may arrive after the
// destructor has removed the property; it then finds null and does nothing.
void CALLBACK DriverTimer(HWND window, UINT, UINT_PTR, DWORD) {
  auto* driver = static_cast<SmokeTestDriver*>(GetPropW(window, kDriverProperty));
  if (driver != nullptr) driver->Tick();
}

std::string ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return TypedText(name);
}

std::string ListRows(HWND list, const char* kind) {
  std::string rows;
  const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    // One character more than the text, for the null that LB_GETTEXT writes; the resize below cuts
    // the string to the length really copied.
    std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
    rows += std::string(kind) + " " + TypedText(text) + "\n";
  }
  return rows;
}

// Selects the row with that text as a click would: the list's selection, then its notification.
bool SelectRow(HWND window, int list, const std::string& text) {
  HWND control = GetDlgItem(window, list);
  const LRESULT row = SendMessageW(control, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(DisplayText(text).c_str()));
  if (row == LB_ERR) return false;
  SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  // LB_SETCURSEL does not notify the parent, so without this message the main window would not
  // learn of the selection.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control));
  return true;
}

// A message box's caption and its text.
std::string BoxText(HWND box) {
  std::string text = TextOf(box);
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        if (ClassName(child) == "Static")
          *reinterpret_cast<std::string*>(data) += ": " + TextOf(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

}  // namespace

SmokeTestDriver::SmokeTestDriver(WindowHandle window, std::string folder, std::string route,
                                 std::string train)
    : window_(window),
      folder_(std::move(folder)),
      route_(std::move(route)),
      train_(std::move(train)) {
  // Set before the timer starts, so that the first tick already finds its driver.
  SetPropW(window_, kDriverProperty, this);
  SetTimer(window_, kTimer, kTickMilliseconds, DriverTimer);
}

SmokeTestDriver::~SmokeTestDriver() {
  // Once the window is destroyed its timer is gone too, and the handle must not be used any more.
  if (!IsWindow(window_)) return;
  KillTimer(window_, kTimer);
  RemovePropW(window_, kDriverProperty);
}

void SmokeTestDriver::Tick() {
  if (awaited_ != nullptr && !Answered(awaited_)) {
    // Report set ticks_ to 0, so the wait ends at tick 1201. The message replaces the content of
    // the report that got no answer.
    if (++ticks_ > kMaxTicks) Finish(awaited_, "no answer from the test\n");
    return;
  }
  awaited_ = nullptr;
  switch (step_) {
    case Step::kReportWindow:
      ReportWindow();
      break;
    case Step::kSelect:
      SelectRows();
      break;
    case Step::kReportOptions:
      ReportOptions();
      break;
    case Step::kProcess:
      ProcessOnly();
      break;
    case Step::kReportRun:
      if (IsWindow(dialog_)) return;  // the click has not ended the dialog yet
      if (HWND box = ShownDialog(""); box != nullptr) {
        Finish(kRunReport, "message " + BoxText(box) + "\n");
        ExitProcess(1);  // the box holds the run; nothing else of it is to be seen
      }
      Finish(kRunReport, "run ended\nlabel " + TextOf(GetDlgItem(window_, kFolderLabel)) + "\n");
      break;
    // Ticks may still come until the posted WM_CLOSE is handled; they must not repeat a step.
    case Step::kDone:
      break;
  }
}

// For "run.txt" the answer would be "run.txt.done" in the same folder; only its being readable
// counts, not its content.
bool SmokeTestDriver::Answered(const char* report) const {
  return FileIsReadable(JoinPath(folder_, std::string(report) + ".done"));
}

// Keeps the pointer, not a copy of the name, so report must outlive the wait, as the constants
// above do.
void SmokeTestDriver::Report(const char* report, const std::string& text) {
  WriteWholeFile(JoinPath(folder_, report), text);
  awaited_ = report;
  ticks_ = 0;
}

void SmokeTestDriver::Finish(const char* report, const std::string& text) {
  WriteWholeFile(JoinPath(folder_, report), text);
  // Cleared so that later ticks reach kDone instead of waiting for an answer and finishing a
  // second time.
  awaited_ = nullptr;
  step_ = Step::kDone;
  PostMessageW(window_, WM_CLOSE, 0, 0);
}

void SmokeTestDriver::ReportWindow() {
  std::string text = "class " + ClassName(window_) + "\ntitle " + TextOf(window_) + "\n";
  text += "folder " + TextOf(GetDlgItem(window_, kFolderLabel)) + "\n";
  text += ListRows(GetDlgItem(window_, kRouteList), "route");
  text += ListRows(GetDlgItem(window_, kTrainList), "train");
  Report(kWindowReport, text);
  step_ = Step::kSelect;
}

void SmokeTestDriver::SelectRows() {
  if (!SelectRow(window_, kRouteList, route_) || !SelectRow(window_, kTrainList, train_)) {
    // Reported under the options name because the window report is already written and answered.
    // The train is not tried when the route is missing, so the text names both.
    Finish(kOptionsReport, "no row " + route_ + " or no row " + train_ + "\n");
    return;
  }
  HWND select = GetDlgItem(window_, kSelectButton.id);
  // Both selections were sent, not posted, so the window has already handled them when the
  // button's state is read.
  if (!IsWindowEnabled(select)) {
    Finish(kOptionsReport, "Select is disabled\n");
    return;
  }
  // Posted: the dialog runs from the message loop, not from inside this step.
  PostMessageW(select, BM_CLICK, 0, 0);
  step_ = Step::kReportOptions;
  // No report is awaited now, so ReportOptions uses the same counter to limit its wait for the
  // dialog.
  ticks_ = 0;
}

void SmokeTestDriver::ReportOptions() {
  // Looked up anew on each tick until the dialog is shown. The handle is kept for ProcessOnly and
  // for the check in Tick that the dialog has ended.
  dialog_ = ShownDialog(kStartingOptionsCaption);
  if (dialog_ == nullptr) {
    if (++ticks_ > kMaxTicks) Finish(kOptionsReport, "no starting options dialog\n");
    return;
  }
  std::string text = "caption " + TextOf(dialog_) + "\n";
  for (std::span<const ControlText> table : kOptionButtonTables) {
    for (const ControlText& button : table) {
      HWND control = GetDlgItem(dialog_, button.id);
      if (control == nullptr) {
        text += "missing " + std::to_string(button.id) + "\n";
        continue;
      }
      const bool checked = IsDlgButtonChecked(dialog_, button.id) == BST_CHECKED;
      text += std::to_string(button.id) + (checked ? " checked " : " unchecked ") +
              TextOf(control) + "\n";
    }
  }
  for (int box : kOptionBoxes) {
    HWND control = GetDlgItem(dialog_, box);
    text += control == nullptr ? "missing " + std::to_string(box) + "\n"
                               : std::to_string(box) + " " + TextOf(control) + "\n";
  }
  Report(kOptionsReport, text);
  step_ = Step::kProcess;
}

void SmokeTestDriver::ProcessOnly() {
  PostMessageW(GetDlgItem(dialog_, kChoiceProcessOnly), BM_CLICK, 0, 0);
  step_ = Step::kReportRun;
}

}  // namespace korvex
