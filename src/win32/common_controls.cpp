#include "win32/common_controls.h"

#include "platform/windows_api.h"
// The common controls build on <windows.h>.
#include <commctrl.h>

namespace korvex {

namespace {

using InitCommonControlsFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

}  // namespace

bool LoadCommonControls() {
  static const bool loaded = [] {
    HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (library == nullptr) return false;
    auto init = reinterpret_cast<InitCommonControlsFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    // The tool tips come with the bars' classes.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    return init != nullptr && init(&controls) != FALSE;
  }();
  return loaded;
}

}  // namespace korvex
