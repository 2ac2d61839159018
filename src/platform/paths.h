#pragma once

#include <string>

namespace korvex {

// The separator of this platform's paths.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// folder + separator + name; an empty folder gives name alone.
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder that holds path, without a trailing separator. Going up never passes the root:
// ParentFolder("/a") and ParentFolder("/") are both "/"; on Windows the result is never shorter
// than a drive root's three characters, so ParentFolder("c:\bve") and ParentFolder("c:\") are
// both "c:\", and "/" is a separator as well as "\". A path without a separator has nothing above
// it and stays as it is.
std::string ParentFolder(const std::string& path);

// The folder part of a path, before its last separator ("" for a bare name); a root keeps its
// separator ("/a.csv" gives "/", "c:\a.csv" on Windows "c:\"). Windows also reads "/" as a
// separator, as its own functions do.
std::string FolderOfPath(const std::string& path);

// The name part of a path, after its last separator (the whole path for a bare name).
std::string NameOfPath(const std::string& path);

// A separator at the end of a folder the user typed (a Configure box, a configuration file
// line): this platform's separator, or the "\" that route authors are used to typing.
bool IsTypedSeparator(char c);

// A path written in a route, configuration, train or signal-system text: route authors on
// Windows write "\" between folders, which is read here as this platform's separator.
std::string RouteTextToPath(const std::string& text);
// The other way: a path as a route text writes it, with "\" between folders.
std::string PathToRouteText(const std::string& path);

// The path that leads from the folder from to to, both full paths: ".." for each folder of from
// that to does not share, then the rest of to ("" when they are the same). "." and ".." in
// either are taken as the folders they name. False when no such path exists (two drives).
bool RelativePath(const std::string& from, const std::string& to, std::string& relative);

}  // namespace korvex
