#pragma once

#include <string>
#include <string_view>

namespace korvex {

// The simulator looks for the route's picture and its loading screen beside the route file, by
// the name the route gives them. The output route lies in the route folder of the settings, which
// is another folder than the route's when the route sits in a subfolder; such a name then needs
// the way from the output's folder to the route's in front of it, or the simulator finds nothing.

// The way from outputfolder to routefolder (both full paths) as a route text writes it, ending in
// "\"; "" when they are the same folder. A routefolder that no relative way reaches (another
// drive) is given whole.
std::string RouteFilePrefix(const std::string& routefolder, const std::string& outputfolder);

// A carried statement's text (in its With namespace ns) with prefix put in front of the file it
// names when it is Route.Image or Route.LoadingScreen with a relative name; any other text, and
// every text when prefix is empty, unchanged.
std::string RebaseRouteFile(std::string_view ns, const std::string& text,
                            const std::string& prefix);

}  // namespace korvex
