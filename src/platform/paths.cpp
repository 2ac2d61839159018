#include "platform/paths.h"

#include <algorithm>
#include <cstring>

namespace korvex {

namespace {

// The shortest folder that going up reaches: the root "/", or a drive root such as "c:\"; and
// the separators a path may have between its folders.
#ifdef _WIN32
constexpr size_t kShortestParent = 3;
constexpr const char* kSeparators = "\\/";
#else
constexpr size_t kShortestParent = 1;
constexpr const char* kSeparators = "/";
#endif

bool IsSeparator(char c) {
  return std::strchr(kSeparators, c) != nullptr;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (IsSeparator(folder.back())) return folder + name;
  return folder + kPathSeparator + name;
}

std::string ParentFolder(const std::string& path) {
  std::string folder = path;
  // A trailing separator names the same folder; the root keeps its own.
  while (folder.size() > kShortestParent && IsSeparator(folder.back())) folder.pop_back();
  size_t cut = folder.find_last_of(kSeparators);
  if (cut == std::string::npos) return folder;  // nothing above a bare name
  return folder.substr(0, std::max(cut, kShortestParent));
}

std::string FolderOfPath(const std::string& path) {
  size_t cut = path.find_last_of(kSeparators);
  if (cut == std::string::npos) return "";
  bool root = cut == 0 || (cut == 2 && path[1] == ':');
  return path.substr(0, root ? cut + 1 : cut);
}

std::string NameOfPath(const std::string& path) {
  size_t cut = path.find_last_of(kSeparators);
  return cut == std::string::npos ? path : path.substr(cut + 1);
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
