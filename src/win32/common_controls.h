#pragma once

namespace korvex {

// Makes the window classes of the common controls the main window uses known: the progress bar
// of a run and the tool tips of its lists. Loads the common controls' library and registers
// those classes, once per program. The library is loaded when a window needs it, not with the
// program: under Wine, loading it touches the display of the desktop the program starts on, and
// a test program opens its windows on a desktop of its own. False when it could not be loaded;
// the window then opens without them.
bool LoadCommonControls();

}  // namespace korvex
