#pragma once

#include <string>

namespace korvex {

enum class RouteSelection {
  kFolder,  // a folder entry: currentfolder may have changed; refill the list, disable "Select"
  kFile,    // a file entry: routefile and routetype are set
};

// Acts on the selected row of the route list: a folder entry "  (name)" enters that folder (or
// goes up for ".."), a file entry becomes the selected route file.
RouteSelection SelectRouteEntry(const std::string& text);

}  // namespace korvex
