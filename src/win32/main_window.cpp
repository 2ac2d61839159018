#include "win32/main_window.h"

#include "platform/windows_api.h"
// The shell's functions build on <windows.h>.
#include <shellapi.h>

#include "core/diagnostics.h"
#include "platform/user_interface.h"
#include "shell/processing_run.h"
#include "win32/application_icon.h"
#include "win32/common_controls.h"
#include "win32/configure_dialog.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/elided_row_delegate.h"
#include "win32/info_dialogs.h"
#include "win32/input_drop.h"
#include "win32/modal_dialog.h"
#include "win32/progress_bar.h"
#include "win32/resource_ids.h"
#include "win32/route_row_delegate.h"
#include "win32/starting_options_dialog.h"

namespace korvex {

namespace {

// Where the controls lie in the window's client area, in pixels.
struct Place {
  int x, y, width, height;
};
constexpr Place kFolderLabelPlace{6, 6, 500, 20};
constexpr Place kRouteListPlace{6, 32, 400, 376};
constexpr Place kTrainListPlace{424, 32, 200, 376};
constexpr Place kSelectPlace{514, 6, 110, 20};
// The client area holds the controls with the margin of their left edge on every side; the
// frame, the caption and the menu come around it, as thick as the system draws them.
constexpr int kClientWidth = 630;
constexpr int kClientHeight = 414;

// The timer that ends a run's result in the folder label.
constexpr UINT_PTR kRunResultTimer = kFolderLabel;

constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Both lists draw their rows themselves (elided_row_delegate.h), from the texts they hold.
constexpr DWORD kListStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL |
                             LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_VSCROLL | WS_BORDER |
                             WS_TABSTOP;

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->HandleMessage(window, message, wparam, lparam);
}

// The class is registered once per program; a second window finds it there.
bool RegisterMainWindowClass(HINSTANCE instance, const std::wstring& name) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = MainWindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = ProgramIcon(false);
  windowClass.hIconSm = ProgramIcon(true);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);  // light grey
  windowClass.lpszClassName = name.c_str();
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The font of the window's controls.
HGDIOBJ ControlFont() {
  return GetStockObject(DEFAULT_GUI_FONT);
}

// The height of a train row: the controls' font's, as a list box that draws its own rows has.
UINT TrainRowHeight() {
  HDC screen = GetDC(nullptr);
  const HGDIOBJ font = SelectObject(screen, ControlFont());
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, font);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(metrics.tmHeight);
}

HWND MakeChild(HWND parent, const wchar_t* windowClass, DWORD style, const Place& place, int id) {
  HWND child = CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_VISIBLE | style, place.x, place.y,
                               place.width, place.height, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  if (child != nullptr)
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont()), FALSE);
  return child;
}

// Windows hides focus rectangles until the keyboard is used, and again after the mouse is: the
// window shows them always, so that "Select" shows when it has the focus.
void ShowFocusRectangles(HWND window) {
  if ((SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0) {
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
}

// The entry a list box has selected. A selected notice is no entry: the list box's selection
// goes, as a notice cannot be selected.
const std::string* SelectedEntry(HWND list, const ListRows& rows) {
  const std::intptr_t row = SelectedRow(list);
  const std::string* entry = rows.Entry(row);
  if (entry == nullptr && row >= 0) SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  return entry;
}

void ReportDialogFailure() {
  Ui().ShowMessage(kErrorCaption, kDialogFailed, MessageIcon::kInformation);
}

}  // namespace

void OpenWithItsProgram(const std::string& path) {
  ShellExecuteW(nullptr, L"open", DisplayText(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

MainWindow::~MainWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
}

bool MainWindow::Open() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  LoadCommonControls();  // a run without its bar still runs, a list without its tips still lists
  const std::wstring className = DisplayText(kMainWindowClass);
  if (!RegisterMainWindowClass(instance, className)) {
    Ui().ShowMessage(kWindowFailureCaption, kWindowRegistrationFailed, MessageIcon::kWarning);
    return false;
  }
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, kWindowStyle, TRUE, 0);
  HWND window = CreateWindowExW(
      0, className.c_str(), DisplayText(MainWindowTitle()).c_str(), kWindowStyle, CW_USEDEFAULT,
      CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
      LoadMenuW(instance, MAKEINTRESOURCEW(KORVEX_MAIN_MENU)), instance, this);
  if (window == nullptr) {
    Ui().ShowMessage(kWindowFailureCaption, kWindowCreationFailed, MessageIcon::kWarning);
    return false;
  }
  ShowWindow(window, SW_SHOWDEFAULT);
  UpdateWindow(window);
  return true;
}

std::intptr_t MainWindow::HandleMessage(WindowHandle window, unsigned message,
                                        std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case WM_CREATE:
      window_ = window;
      CreateControls();
      return 0;
    case WM_MEASUREITEM: {
      auto* row = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (row->CtlID == kRouteList) {
        row->itemHeight = kRouteRowHeight;
      } else if (row->CtlID == kTrainList) {
        row->itemHeight = TrainRowHeight();
      } else {
        break;
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const UINT list = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->CtlID;
      if (list == kRouteList) {
        DrawRouteRow(lparam, routeRows_);
      } else if (list == kTrainList) {
        DrawElidedRow(lparam, trainRows_);
      } else {
        break;
      }
      return TRUE;
    }
    case WM_CHANGEUISTATE: {  // what hides focus rectangles is undone at once
      const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
      ShowFocusRectangles(window);
      return result;
    }
    case DM_GETDEFID:  // the keyboard's Enter presses "Select"
      return MAKELONG(kSelectButton.id, DC_HASDEFID);
    case WM_COMMAND:
      Command(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_TIMER:
      if (wparam != kRunResultTimer) break;
      EndResult();
      return 0;
    case WM_CLOSE:
      if (state_.CanClose()) DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void MainWindow::CreateControls() {
  label_ = MakeChild(window_, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kFolderLabelPlace,
                     kFolderLabel);
  routes_ = MakeChild(window_, L"LISTBOX", kListStyle, kRouteListPlace, kRouteList);
  trains_ = MakeChild(window_, L"LISTBOX", kListStyle, kTrainListPlace, kTrainList);
  if (routes_ == nullptr || trains_ == nullptr) ErrorMessage(kListCreationFailed);
  if (routes_ != nullptr) {
    routeInput_.Attach(routes_);
    routeTip_.Attach(routes_);
  }
  if (trains_ != nullptr) trainTip_.Attach(trains_);
  select_ = MakeChild(window_, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_DISABLED, kSelectPlace,
                      kSelectButton.id);
  SetTitle(select_, kSelectButton.text);
  ShowFocusRectangles(window_);
  SetMenuTexts();
  Show(state_.Open());
}

void MainWindow::SetMenuTexts() {
  HMENU menu = GetMenu(window_);
  std::wstring text = DisplayText(kMenuText);
  MENUITEMINFOW popup{};
  popup.cbSize = sizeof popup;
  popup.fMask = MIIM_STRING;
  popup.dwTypeData = text.data();
  SetMenuItemInfoW(menu, 0, TRUE, &popup);
  HMENU items = GetSubMenu(menu, 0);
  for (const ControlText& item : {kConfigureItem, kAboutItem, kQuitItem}) {
    ModifyMenuW(items, static_cast<UINT>(item.id), MF_BYCOMMAND | MF_STRING,
                static_cast<UINT_PTR>(item.id), DisplayText(item.text).c_str());
  }
  DrawMenuBar(window_);
}

void MainWindow::Show(const ListRefill& refill) {
  if (refill.routes.filled) ShowRows(routes_, refill.routes, routeRows_);
  if (refill.trains.filled) ShowRows(trains_, refill.trains, trainRows_);
  ShowLabel();
  EnableWindow(select_, state_.CanSelect());
}

void MainWindow::ShowLabel() {
  SetTitle(label_, state_.Label());  // a long text is shortened in its middle
}

void MainWindow::EndResult() {
  KillTimer(window_, kRunResultTimer);
  state_.EndResult();
  ShowLabel();
}

void MainWindow::Command(int id, int notification) {
  switch (id) {
    case kRouteList:
      // A move of the keyboard's only moves the current row, which the list box redraws itself.
      if (notification == LBN_SELCHANGE && !routeInput_.Moving()) RouteSelectionChanged();
      if (notification == LBN_DBLCLK) RouteDoubleClicked();
      break;
    case kTrainList:
      if (notification == LBN_SELCHANGE) TrainSelectionChanged();
      if (notification == LBN_DBLCLK) TrainDoubleClicked();
      break;
    case kSelectButton.id:
      // Enter reaches here as well, whether or not the button is enabled.
      if (notification == BN_CLICKED && state_.CanSelect()) Select();
      break;
    case kConfigureItem.id:
      Configure();
      break;
    case kAboutItem.id:
      About();
      break;
    case kQuitItem.id:
      SendMessageW(window_, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

void MainWindow::RouteSelectionChanged() {
  const std::string* row = SelectedEntry(routes_, routeRows_);
  if (row == nullptr) {
    state_.DeselectRoute();
    return;
  }
  // The dots go from the row selected before to this one; a refill leaves no row selected.
  routeRows_.selected = SelectedRow(routes_);
  InvalidateRect(routes_, nullptr, FALSE);
  Show(state_.SelectRoute(*row));
}

void MainWindow::TrainSelectionChanged() {
  const std::string* row = SelectedEntry(trains_, trainRows_);
  if (row == nullptr) {
    state_.DeselectTrain();
    return;
  }
  state_.SelectTrain(*row);
  EnableWindow(select_, state_.CanSelect());
}

void MainWindow::RouteDoubleClicked() {
  if (!state_.RouteHasInformation()) return;
  if (RunRouteInfoDialog(window_) == kDialogNotShown) ReportDialogFailure();
}

void MainWindow::TrainDoubleClicked() {
  if (RunTrainInfoDialog(window_) == kDialogNotShown) ReportDialogFailure();
}

void MainWindow::Select() {
  const int choice = RunStartingOptionsDialog(window_);
  if (choice == kDialogNotShown) {
    ReportDialogFailure();
    return;
  }
  if (IsProcessingChoice(choice)) Run(choice);
}

void MainWindow::Run(int choice) {
  bool closes = false;
  {
    ProgressBarSink progress(window_);
    closes = state_.Run(choice, &progress);
  }
  if (closes) {
    SendMessageW(window_, WM_CLOSE, 0, 0);
    return;
  }
  ShowLabel();
  if (state_.ShowsResult()) SetTimer(window_, kRunResultTimer, kRunResultMilliseconds, nullptr);
  const std::string chart = state_.OfferChart();
  if (!chart.empty()) openChart_(chart);
}

void MainWindow::Configure() {
  if (RunConfigureDialog(window_) == kDialogNotShown) ReportDialogFailure();
  Show(state_.AfterConfigure());
}

void MainWindow::About() {
  if (RunAboutDialog(window_) == kDialogNotShown) ReportDialogFailure();
}

int MainWindow::RunMessageLoop() {
  MSG message{};
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0 && got != -1) {
    if (state_.ShowsResult() && IsUserInputTo(window_, message.hwnd, message.message)) {
      EndResult();
    }
    if (window_ != nullptr && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return got == -1 ? 0 : static_cast<int>(message.wParam);
}

}  // namespace korvex
