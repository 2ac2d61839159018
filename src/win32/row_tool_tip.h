#pragma once

#include <cstdint>

#include "win32/window_handle.h"

namespace korvex {

// The tool tip of a list box whose rows are drawn shortened (ShownRowText): when the pointer
// rests on a row whose text is shortened, the row's whole text shows in a tip below the pointer;
// over a row shown whole, no tip shows. The tip goes when the pointer moves to another row or
// leaves the list, and when the list is clicked, scrolled or refilled.
//
// It takes the list box's messages before the list does, beside any other taker of them
// (RouteListWidget), each passing them on to the one before it.
class RowToolTip {
 public:
  RowToolTip() = default;
  RowToolTip(const RowToolTip&) = delete;
  RowToolTip& operator=(const RowToolTip&) = delete;

  // Makes the list box's tip, which is destroyed with the list; the list is destroyed before
  // this is. Without the common controls (LoadCommonControls) the list has no tip.
  void Attach(WindowHandle list);

 private:
  using WindowProcedure = std::intptr_t(__stdcall*)(WindowHandle, unsigned, std::uintptr_t,
                                                    std::intptr_t);
  static std::intptr_t __stdcall Procedure(WindowHandle list, unsigned message,
                                           std::uintptr_t wparam, std::intptr_t lparam);
  std::intptr_t HandleMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
  void PointerMoved(std::intptr_t point);
  void PointerRests(std::intptr_t point);
  void Hide();

  WindowHandle list_ = nullptr;
  WindowHandle tip_ = nullptr;
  WindowProcedure original_ = nullptr;
  std::intptr_t row_ = -1;  // the row under the pointer; -1 for none
};

}  // namespace korvex
