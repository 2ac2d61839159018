/*
 * Checks the two steps by which the simulator still finds the route's picture and loading screen:
 * working out the way from the output's folder to the route's, and inserting it before the file
 * name. Statements are compared whole, so blanks, brackets and letter case must survive.
 */
#include "writer/route_files.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(RouteFilesTest, ThePrefixLeadsFromTheOutputToTheRoute) {
  EXPECT_EQ(RouteFilePrefix("/bve/railway/route", "/bve/railway/route"), "");
  EXPECT_EQ(RouteFilePrefix("/bve/railway/route/line", "/bve/railway/route"), "line\\");
  // Only the root is shared: two steps up, then three folders down, with slashes turned into
  // backslashes.
  EXPECT_EQ(RouteFilePrefix("/srv/routes/line", "/bve/route"), "..\\..\\srv\\routes\\line\\");
}

TEST(RouteFilesTest, TheRoutesOwnFilesAreRebased) {
  struct Case {
    const char* ns;
    const char* text;
    const char* rebased;
  } cases[] = {
      {"route", ".Image pic.png", ".Image line\\pic.png"},
      {"route", ". image(..\\pic.png)", ". image(line\\..\\pic.png)"},
      {"route", ".LoadingScreen  load.jpg", ".LoadingScreen  line\\load.jpg"},
      {"", "Route.Image pic.png", "Route.Image line\\pic.png"},
      {"", " route . IMAGE pic.png", " route . IMAGE line\\pic.png"},
      // A full name, another command or namespace, and no name at all stay as they are.
      {"route", ".Image \\pics\\pic.png", ".Image \\pics\\pic.png"},
      {"route", ".Image c:\\pic.png", ".Image c:\\pic.png"},
      {"route", ".Imagery pic.png", ".Imagery pic.png"},
      {"route", ".Elevation 120", ".Elevation 120"},
      {"train", ".Image pic.png", ".Image pic.png"},
      {"", "Options.Image pic.png", "Options.Image pic.png"},
      {"route", ".Image", ".Image"},
  };
  // The command word is read to its last letter, so .Imagery does not pass for .Image.
  for (const Case& c : cases) {
    EXPECT_EQ(RebaseRouteFile(c.ns, c.text, "line\\"), c.rebased) << c.text;
  }
  EXPECT_EQ(RebaseRouteFile("route", ".Image pic.png", ""), ".Image pic.png");
}

}  // namespace
}  // namespace korvex
