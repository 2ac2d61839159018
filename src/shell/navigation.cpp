/*
 * Translates the text of a route list row into changes of the settings in global. A file row sets
 * routefile and routetype; a folder row moves currentfolder and clears routetype. The form of the
 * text alone decides between the two.
 */
#include "shell/navigation.h"

#include "core/settings.h"
#include "platform/paths.h"
#include "shell/route_list.h"

namespace korvex {

namespace {

bool IsFolderEntry(const std::string& text) {
  return !text.empty() && text.front() == ' ' && text.back() == ')';
}

// "  (name)": the name starts at the fourth character and ends before the last.
constexpr size_t kFolderNameStart = 3;

// The kind of route a file entry names.
signed char RouteTypeOfEntry(const std::string& text) {
  switch (KindOfRouteEntry(text)) {
    case RouteEntryKind::kRw:
      return kRwRoute;
    case RouteEntryKind::kCsv:
      return kCsvRoute;
    case RouteEntryKind::kDirectiveFile:
      return kDirectiveRoute;
    case RouteEntryKind::kFolder:
    case RouteEntryKind::kOther:
      break;
  }
  return kNoRoute;
}

}  // namespace

RouteSelection SelectRouteEntry(const std::string& text) {
  if (!IsFolderEntry(text)) {
    global.routetype = RouteTypeOfEntry(text);
    global.routefile = text;
    return RouteSelection::kFile;
  }
  // "  (sub)" has 7 characters, so substr(3, 3) gives "sub". A text too short to hold a name gives
  // an empty one.
  std::string name = text.size() > kFolderNameStart
                         ? text.substr(kFolderNameStart, text.size() - 1 - kFolderNameStart)
                         : std::string();
  if (name == "..") {
    global.currentfolder = ParentFolder(global.currentfolder);
  } else {
    std::string inner = JoinPath(global.currentfolder, name);
    // A folder that cannot be listed is not entered, and currentfolder stays usable.
    if (CanListFolder(inner)) global.currentfolder = inner;
  }
  // Cleared even when the folder did not change; routefile keeps its old name.
  global.routetype = kNoRoute;
  return RouteSelection::kFolder;
}

}  // namespace korvex
