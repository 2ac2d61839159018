#pragma once

#include "win32/window_handle.h"

namespace korvex {

// The user's input (a key, a click, the wheel; on the client area or on the frame, the caption
// and the menu) to window or to a control in it. A move of the mouse is none.
bool IsUserInputTo(WindowHandle window, WindowHandle target, unsigned message);

// While one lives, the user's input to a window and the controls in it is dropped, not kept for
// later: a processing run holds the window's thread, and what is clicked or typed meanwhile
// waits in the thread's queue. Input taken from the queue meanwhile (by the loop of a message
// box of the run) is dropped, and so is what is still waiting when it ends. Other windows, such
// as the message boxes of the run, take input. One lives at a time.
class InputDrop {
 public:
  explicit InputDrop(WindowHandle window);
  ~InputDrop();
  InputDrop(const InputDrop&) = delete;
  InputDrop& operator=(const InputDrop&) = delete;

 private:
  void* hook_;
};

}  // namespace korvex
