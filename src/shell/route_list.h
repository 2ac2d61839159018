#pragma once

#include <string>
#include <vector>

namespace korvex {

// What a list shows after it was filled from a folder.
struct ListContent {
  // False when the folder could not be listed: the list (and the label) keep what they showed.
  bool filled = false;
  std::vector<std::string> entries;  // in folder order; the list control sorts them
  std::string label;                 // the route list's folder label
  // A row that is no entry: it says why the list is empty (the configured folder is missing).
  // Shown in place of the entries, and nothing acts on it.
  std::string notice;
};

// The route files (.rw, .csv, .kvf) and the folder entries "  (name)" of a folder.
ListContent FillRouteList(const std::string& path);

// The trains of the train folder: its entries that hold a readable "train.dat".
ListContent FillTrainList(const std::string& path);

// A folder that exists and whose entries can be listed.
bool CanListFolder(const std::string& path);

// Route list rows by their last character.
enum class RouteEntryKind { kFolder, kDirectiveFile, kRw, kCsv, kOther };
RouteEntryKind KindOfRouteEntry(const std::string& text);

struct RowColour {
  int red = 255;
  int green = 255;
  int blue = 255;
};
// The background of a route list row.
RowColour RouteRowColour(const std::string& text);

}  // namespace korvex
