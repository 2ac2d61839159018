#pragma once

#include <string>
#include <vector>

#include "shell/control_text.h"

namespace korvex {

// The "Route information" dialog's controls.
inline constexpr const char* kRouteInfoCaption = "Route information";
inline constexpr int kRouteDescriptionBox = 601;
inline constexpr int kRouteNameLabel = 602;
inline constexpr int kRouteTrainLabel = 603;

// The "Train information" dialog's controls; its pictures are drawn, not controls.
inline constexpr const char* kTrainInfoCaption = "Train information";
inline constexpr int kTrainTextBox = 621;
inline constexpr int kTrainNameLabel = 623;

// Both dialogs end with the number of their one button.
inline constexpr ControlText kInfoCloseButton = {1, "&Close"};

// Turns route text into display text in place: line feeds (and, with crlf, carriage returns)
// become CR LF, and the route escapes "$chr(13)" and "$chr(44)" become a line break (a space
// without crlf) and a comma. The result fits a buffer of len characters with its terminator.
void CleanText(std::string& text, int len, bool crlf);

// What the "Route information" dialog shows of the selected route file.
struct RouteInfo {
  std::string name = "Route name not available";
  std::string train = "Default train not available";
  std::string description = "Description not available";
};

// Reads the selected route file (currentfolder, routefile, routetype) for its name, default
// train and description into info, which starts with the dialog's initial texts. False, with the
// name "Unable to open file", when the file cannot be read.
bool GetRouteInfo(RouteInfo& info);

// What the "Train information" dialog shows of the selected train.
struct TrainInfo {
  std::string name;                        // the train's folder name
  std::string text;                        // its "train.txt"; empty when there is none
  std::string trainpicture;                // "train.bmp"
  std::vector<std::string> panelpictures;  // "panel2.bmp", then "panel.bmp": the first that loads
};

// The selected train (trainfolder, trainname).
TrainInfo GetTrainInfo();

}  // namespace korvex
