#include "writer/route_files.h"

#include "core/text.h"
#include "platform/paths.h"
#include "route/carried_command.h"
#include "route/command_ids.h"

namespace korvex {

namespace {

// The route's own files, by their command names in lower case.
constexpr std::string_view kRouteFileCommands[] = {"image", "loadingscreen"};

size_t SkipBlanks(const std::string& text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The word of letters at at, in lower case.
std::string WordAt(const std::string& text, size_t at) {
  std::string word;
  while (at < text.size() && IsLetter(text[at])) word += AsciiLower(text[at++]);
  return word;
}

bool IsRouteFileCommand(const std::string& name) {
  for (std::string_view command : kRouteFileCommands) {
    if (name == command) return true;
  }
  return false;
}

// A name that needs no folder in front: a full path, from the root or from a drive.
bool IsFullName(const std::string& text, size_t at) {
  if (at >= text.size()) return true;  // no name at all
  if (text[at] == '\\' || text[at] == '/') return true;
  return at + 1 < text.size() && text[at + 1] == ':';
}

// Where the file name of a route-file command begins in text, or npos when text is no such
// command.
size_t RouteFileNameAt(std::string_view ns, const std::string& text) {
  const std::string_view route = SectionNamespace(ids::kRouteSection);
  size_t at = SkipBlanks(text, 0);
  if (ns.empty()) {
    if (WordAt(text, at) != route) return std::string::npos;
    at = SkipBlanks(text, at + route.size());
  } else if (ns != route) {
    return std::string::npos;
  }
  if (at >= text.size() || text[at] != '.') return std::string::npos;
  at = SkipBlanks(text, at + 1);
  const std::string name = WordAt(text, at);
  if (!IsRouteFileCommand(name)) return std::string::npos;
  at = SkipBlanks(text, at + name.size());
  if (at < text.size() && text[at] == '(') at = SkipBlanks(text, at + 1);
  return at;
}

}  // namespace

std::string RouteFilePrefix(const std::string& routefolder, const std::string& outputfolder) {
  std::string way;
  if (!RelativePath(outputfolder, routefolder, way)) way = routefolder;
  if (way.empty()) return "";
  std::string prefix = PathToRouteText(way);
  if (prefix.back() != '\\') prefix += '\\';
  return prefix;
}

std::string RebaseRouteFile(std::string_view ns, const std::string& text,
                            const std::string& prefix) {
  if (prefix.empty()) return text;
  const size_t name = RouteFileNameAt(ns, text);
  if (name == std::string::npos || IsFullName(text, name)) return text;
  return text.substr(0, name) + prefix + text.substr(name);
}

}  // namespace korvex
