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
  return name[at] == '.' && AsciiLower(name.substr(at + 1)) == ext.substr(1);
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

}  // namespace

bool CanListFolder(const std::string& path) {
  return IsFolder(path) && !ListFolder(path).empty();
}

ListContent FillRouteList(const std::string& path) {
  ListContent content;
  if (!IsFolder(path)) return content;
  std::vector<std::string> names = ListFolder(path);
  if (names.empty()) return content;
  content.filled = true;
  for (const std::string& name : names) {
    if (name.size() >= kMaxPathText) continue;
    if (IsRouteFileName(name) && !IsOutputRoute(name)) content.entries.push_back(name);
    if (name != "." && CanListFolder(JoinPath(path, name))) {
      content.entries.push_back("  (" + name + ")");
    }
  }
  content.label = path;
  return content;
}

ListContent FillTrainList(const std::string& path) {
  ListContent content;
  if (!IsFolder(path)) return content;
  std::vector<std::string> names = ListFolder(path);
  if (names.empty()) return content;
  content.filled = true;
  for (const std::string& name : names) {
    if (name.size() >= kMaxPathText) continue;
    // Trains copied from Windows may spell their files in any letter case.
    if (FileIsReadable(ResolvePath(JoinPath(JoinPath(path, name), "train.dat")))) {
      content.entries.push_back(name);
    }
  }
  return content;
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
