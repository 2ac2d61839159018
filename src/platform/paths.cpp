/*
 * Works on path text alone and never asks the file system whether anything exists. What differs
 * between systems comes in through kSeparators, kShortestParent and SameFolder, so the splitting
 * code is shared. RelativePath breaks both paths into PathSegments, skips the folders they share
 * and builds the rest with JoinPath.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/path_conventions.h"

namespace korvex {

namespace {

bool IsSeparator(char c) {
  return std::strchr(kSeparators, c) != nullptr;
}

// The root of a full path ("/", or a drive such as "c:") and the folders after it, with "." and
// ".." taken as the folders they name.
struct PathSegments {
  std::string root;
  std::vector<std::string> folders;
};

PathSegments Segments(const std::string& path) {
  PathSegments result;
  size_t at = 0;
  // Without a drive the root stays empty, and a leading separator only yields an empty folder
  // name, which is skipped below.
  if (path.size() >= 2 && path[1] == ':') {
    result.root = path.substr(0, 2);
    at = 2;
  }
  while (at < path.size()) {
    size_t end = at;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string folder = path.substr(at, end - at);
    if (folder == "..") {
      // Going up from the root stays there: "/../a" gives the single folder "a".
      if (!result.folders.empty()) result.folders.pop_back();
    } else if (!folder.empty() && folder != ".") {
      result.folders.push_back(folder);
    }
    at = end + 1;
  }
  return result;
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
  // For "/home" the cut is 0 and the limit of 1 keeps "/"; for "c:\bve" the cut is 2 and the limit
  // of 3 keeps "c:\".
  return folder.substr(0, std::max(cut, kShortestParent));
}

std::string FolderOfPath(const std::string& path) {
  size_t cut = path.find_last_of(kSeparators);
  if (cut == std::string::npos) return "";
  // On Windows "c:" without its separator would mean the drive's current folder, not its root.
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

std::string PathToRouteText(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), kPathSeparator, '\\');
  return text;
}

bool RelativePath(const std::string& from, const std::string& to, std::string& relative) {
  const PathSegments start = Segments(from);
  const PathSegments end = Segments(to);
  // Different roots leave relative as the caller passed it.
  if (!SameFolder(start.root, end.root)) return false;
  size_t shared = 0;
  while (shared < start.folders.size() && shared < end.folders.size() &&
         SameFolder(start.folders[shared], end.folders[shared])) {
    ++shared;
  }
  relative.clear();
  // From "/bve/route" to "/bve/object/x" one folder is shared, so one ".." is followed by "object"
  // and "x". JoinPath returns the bare name while relative is empty, so no separator leads the
  // result.
  for (size_t i = shared; i < start.folders.size(); ++i) relative = JoinPath(relative, "..");
  for (size_t i = shared; i < end.folders.size(); ++i) relative = JoinPath(relative, end.folders[i]);
  return true;
}

}  // namespace korvex
