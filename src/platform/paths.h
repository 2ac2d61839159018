#pragma once

#include <string>

namespace korvex {

// The separator of this platform's paths.
inline constexpr char kPathSeparator = '/';

// folder + separator + name; an empty folder gives name alone.
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder that holds path, without a trailing separator. Going up never passes the root:
// ParentFolder("/a") and ParentFolder("/") are both "/".
std::string ParentFolder(const std::string& path);

// A separator at the end of a folder the user typed (a Configure box, a configuration file
// line): this platform's separator, or the "\" that route authors are used to typing.
bool IsTypedSeparator(char c);

// A path written in a route, configuration, train or signal-system text: route authors on
// Windows write "\" between folders, which is read here as this platform's separator.
std::string RouteTextToPath(const std::string& text);

}  // namespace korvex
