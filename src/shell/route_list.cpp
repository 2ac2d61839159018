#include "shell/route_list.h"

#include "core/settings.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

namespace {

bool EndsWithExtension(const std::string& name, const char* extension, size_t minimum) {
  std::string ext(extension);
  if (name.size() < minimum || name.size() < ext.size()) return false;
  size_t at = name.size() - ext.size();
  return name[at] == '.' && SameIgnoringCase(name.substr(at + 1), ext.substr(1));
}

bool IsRouteFileName(const std::string& name) {
  return EndsWithExtension(name, ".rw", 4) || EndsWithExtension(name, ".csv", 5) ||
         EndsWithExtension(name, ".kvf", 5);
}

// The output route that every run writes into the route folder, and any name that begins with
// it, compared by its exact spelling.
bool IsOutputRoute(const std::string& name) {
  const std::string output(kOutputRouteName);
  return name.compare(0, output.size(), output) == 0;
}

// Adds to content the names of the folder that accept takes; a folder that cannot be
// listed leaves content unfilled, so that the list keeps what it shows.
template <typename Accept>
ListContent FillList(const std::string& path, Accept accept) {
  ListContent content;
  if (!IsFolder(path)) return content;
  std::vector<std::string> names = ListFolder(path);
  if (names.empty()) return content;
  content.filled = true;
  for (const std::string& name : names) {
    if (name.size() < kMaxPathText) accept(name, content.entries);
  }
  return content;
}

}  // namespace

bool CanListFolder(const std::string& path) {
  return IsFolder(path) && !ListFolder(path).empty();
}

ListContent FillRouteList(const std::string& path) {
  ListContent content = FillList(path, [&](const std::string& name, auto& entries) {
    if (IsRouteFileName(name) && !IsOutputRoute(name)) entries.push_back(name);
    if (name != "." && CanListFolder(JoinPath(path, name))) entries.push_back("  (" + name + ")");
  });
  if (content.filled) content.label = path;
  return content;
}

ListContent FillTrainList(const std::string& path) {
  return FillList(path, [&](const std::string& name, auto& entries) {
    // Trains copied from Windows may spell their files in any letter case.
    if (FileIsReadable(ResolvePath(JoinPath(JoinPath(path, name), "train.dat")))) {
      entries.push_back(name);
    }
  });
}

RouteEntryKind KindOfRouteEntry(const std::string& text) {
  if (text.empty()) return RouteEntryKind::kOther;
  switch (AsciiLower(text.back())) {
    case ')':
      return RouteEntryKind::kFolder;
    case 'f':
      return RouteEntryKind::kDirectiveFile;
    case 'w':
      return RouteEntryKind::kRw;
    case 'v':
      return RouteEntryKind::kCsv;
    default:
      return RouteEntryKind::kOther;
  }
}

RowColour RouteRowColour(const std::string& text) {
  switch (KindOfRouteEntry(text)) {
    case RouteEntryKind::kFolder:
      return {255, 240, 193};
    case RouteEntryKind::kDirectiveFile:
      return {221, 222, 255};
    case RouteEntryKind::kRw:
      return {255, 207, 207};
    case RouteEntryKind::kCsv:
      return {225, 255, 193};
    case RouteEntryKind::kOther:
      break;
  }
  return {};
}

}  // namespace korvex
