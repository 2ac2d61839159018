#include "platform/paths.h"

#include <algorithm>

namespace korvex {

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == kPathSeparator) return folder + name;
  return folder + kPathSeparator + name;
}

std::string ParentFolder(const std::string& path) {
  std::string folder = path;
  // A trailing separator names the same folder; the root keeps its only one.
  while (folder.size() > 1 && folder.back() == kPathSeparator) folder.pop_back();
  size_t cut = folder.rfind(kPathSeparator);
  if (cut == std::string::npos) return folder;  // nothing above a bare name
  if (cut == 0) return std::string(1, kPathSeparator);
  return folder.substr(0, cut);
}

bool IsTypedSeparator(char c) {
  return c == kPathSeparator || c == '\\';
}

std::string RouteTextToPath(const std::string& text) {
  std::string path = text;
  std::replace(path.begin(), path.end(), '\\', kPathSeparator);
  return path;
}

}  // namespace korvex
