#pragma once

#include "win32/window_handle.h"

namespace korvex {

// "Route information", shown modally over owner: the selected route's name, default train and
// description. The number it ended with (1 "&Close", 2 the close box); kDialogNotShown when it
// could not be shown.
int RunRouteInfoDialog(WindowHandle owner);

// "Train information", shown modally over owner: the selected train's name, its "train.txt" and
// its pictures, drawn at their places at the sizes they are loaded with. Ends as the route's.
int RunTrainInfoDialog(WindowHandle owner);

}  // namespace korvex
