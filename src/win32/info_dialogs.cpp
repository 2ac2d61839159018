/*
 * Runs the two modal information dialogs, one for the route and one for the train. Each procedure
 * fills its controls at WM_INITDIALOG, paints its text box white when asked for colours, and
 * leaves other messages to Closes. The train dialog also holds two bitmaps, which are loaded at
 * the start, drawn at each WM_PAINT and deleted at WM_DESTROY; they live in a TrainPictures that
 * RunTrainInfoDialog owns.
 */
#include "win32/info_dialogs.h"

#include "platform/windows_api.h"

#include <string>

#include "platform/wide_path_win32.h"
#include "shell/route_info.h"
#include "win32/control_text.h"
#include "win32/display_text.h"
#include "win32/modal_dialog.h"
#include "win32/resource_ids.h"

namespace korvex {

namespace {

// Where the train dialog draws its pictures, and the sizes they are loaded with, in pixels.
constexpr POINT kTrainPictureAt{194, 40};
constexpr SIZE kTrainPictureSize{202, 129};
constexpr POINT kPanelPictureAt{9, 9};
constexpr SIZE kPanelPictureSize{176, 160};

// The train's pictures, while the dialog shows them.
struct TrainPictures {
  // Null means no picture: drawing and deleting both pass over it.
  HBITMAP train = nullptr;
  HBITMAP panel = nullptr;
};

// The read-only text boxes of both dialogs show their text on white.
bool PaintsOnWhite(HWND dialog, LPARAM control, int textBox) {
  return reinterpret_cast<HWND>(control) == GetDlgItem(dialog, textBox);
}

// The background colour covers only the area behind the characters; the returned brush fills the
// rest of the box. It is a stock object, so nobody has to delete it.
INT_PTR OnWhite(WPARAM dc) {
  SetBkColor(reinterpret_cast<HDC>(dc), RGB(255, 255, 255));
  return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

// "&Close" and the close box end a dialog with their numbers.
bool Closes(HWND dialog, UINT message, WPARAM wparam) {
  // Esc and the close box arrive as a click of IDCANCEL, although no button has that number.
  if (message != WM_COMMAND || HIWORD(wparam) != BN_CLICKED) return false;
  const int id = LOWORD(wparam);
  if (id != kInfoCloseButton.id && id != IDCANCEL) return false;
  EndDialog(dialog, id);
  return true;
}

// Scales the picture to size while loading, so DrawPicture can copy it pixel for pixel. The caller
// owns the bitmap; null when it could not be loaded.
HBITMAP LoadPicture(const std::string& path, SIZE size) {
  return static_cast<HBITMAP>(
      LoadImageW(nullptr, WidePath(path).c_str(), IMAGE_BITMAP, size.cx, size.cy, LR_LOADFROMFILE));
}

void DrawPicture(HDC dc, HBITMAP picture, POINT at, SIZE size) {
  if (picture == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(source, picture);
  BitBlt(dc, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
  // The bitmap is taken out of the memory context before that is deleted, as DeleteObject fails on
  // a bitmap still selected into one.
  SelectObject(source, previous);
  DeleteDC(source);
}

INT_PTR CALLBACK RouteInfoProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetTitle(dialog, kRouteInfoCaption);
      SetControl(dialog, kInfoCloseButton);
      RouteInfo info;
      GetRouteInfo(info);
      SetItemText(dialog, kRouteNameLabel, info.name);
      SetItemText(dialog, kRouteTrainLabel, info.train);
      SetItemText(dialog, kRouteDescriptionBox, info.description);
      return TRUE;
    }
    // A read-only edit box asks for its colours with this message, as labels do; FALSE leaves the
    // labels to the default colours.
    case WM_CTLCOLORSTATIC:
      if (!PaintsOnWhite(dialog, lparam, kRouteDescriptionBox)) return FALSE;
      return OnWhite(wparam);
    default:
      return Closes(dialog, message, wparam);
  }
}

void OpenTrainInfo(HWND dialog, TrainPictures& pictures) {
  SetTitle(dialog, kTrainInfoCaption);
  SetControl(dialog, kInfoCloseButton);
  const TrainInfo info = GetTrainInfo();
  SetItemText(dialog, kTrainNameLabel, info.name);
  SetItemText(dialog, kTrainTextBox, info.text);
  pictures.train = LoadPicture(info.trainpicture, kTrainPictureSize);
  // The first panel picture that loads is kept: if the first of three fails and the second loads,
  // the third is not tried.
  for (const std::string& panel : info.panelpictures) {
    pictures.panel = LoadPicture(panel, kPanelPictureSize);
    if (pictures.panel != nullptr) break;
  }
}

INT_PTR CALLBACK TrainInfoProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages such as WM_SETFONT come before WM_INITDIALOG; they end in the default branch, which
  // does not touch pictures.
  auto* pictures = static_cast<TrainPictures*>(DialogState(dialog, message, lparam));
  switch (message) {
    case WM_INITDIALOG:
      OpenTrainInfo(dialog, *pictures);
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint also marks the area as drawn; without it WM_PAINT would keep coming.
      HDC dc = BeginPaint(dialog, &paint);
      DrawPicture(dc, pictures->train, kTrainPictureAt, kTrainPictureSize);
      DrawPicture(dc, pictures->panel, kPanelPictureAt, kPanelPictureSize);
      EndPaint(dialog, &paint);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      if (!PaintsOnWhite(dialog, lparam, kTrainTextBox)) return FALSE;
      return OnWhite(wparam);
    case WM_DESTROY:
      if (pictures->train != nullptr) DeleteObject(pictures->train);
      if (pictures->panel != nullptr) DeleteObject(pictures->panel);
      *pictures = {};
      return FALSE;
    default:
      return Closes(dialog, message, wparam);
  }
}

}  // namespace

int RunRouteInfoDialog(WindowHandle owner) {
  return ShowModalDialog(owner, KORVEX_ROUTE_INFO_DIALOG, RouteInfoProcedure, nullptr);
}

int RunTrainInfoDialog(WindowHandle owner) {
  // Outlives the dialog, since the call below returns only once the dialog has ended.
  TrainPictures pictures;
  return ShowModalDialog(owner, KORVEX_TRAIN_INFO_DIALOG, TrainInfoProcedure, &pictures);
}

}  // namespace korvex
