#pragma once

#include <span>
#include <string>

#include "shell/control_text.h"
#include "win32/window_handle.h"

namespace korvex {

// Gives the dialog's item with the control's number the control's fixed text.
void SetControl(WindowHandle dialog, const ControlText& control);
void SetControls(WindowHandle dialog, std::span<const ControlText> controls);

// Shows Korvex's bytes as the text of a window (its caption, a button's text) or of a dialog's
// item; the text of an item as the user sees it.
void SetTitle(WindowHandle window, const std::string& text);
std::string TextOf(WindowHandle window);
void SetItemText(WindowHandle dialog, int id, const std::string& text);
std::wstring ItemText(WindowHandle dialog, int id);

}  // namespace korvex
