/*
 * Checks how the text of a route list row changes currentfolder, routefile and routetype in
 * global. Folder rows are tried against the root, a missing folder and real folders on disk, while
 * file rows need no file to exist.
 */
#include "shell/navigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/settings.h"
#include "platform/paths.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

// Starts with a route file selected, so that a test can see navigation clear the type and leave
// the name.
class NavigationTest : public testing::FreshStateTest {
 protected:
  NavigationTest() {
    global.routetype = kCsvRoute;
    global.routefile = "old.csv";
  }
};

TEST_F(NavigationTest, GoingUpStopsAtTheRoot) {
  struct Case {
    std::string from;
    std::string to;
  };
  const std::string root = testing::RootFolder();
  const std::string a = root + "a";
  const std::string ab = JoinPath(a, "b");
  // A separator at the end does not count as a folder of its own, so ab with one still leads to a.
  // The name "plain" has no parent and stays as it is.
  const Case cases[] = {
      {ab, a}, {a, root}, {root, root}, {ab + kPathSeparator, a}, {"plain", "plain"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    global.currentfolder = c.from;
    // The case before left kNoRoute here, which would let the check below pass by itself.
    global.routetype = kCsvRoute;
    EXPECT_EQ(SelectRouteEntry("  (..)"), RouteSelection::kFolder);
    EXPECT_EQ(global.currentfolder, c.to);
    EXPECT_EQ(global.routetype, kNoRoute);
  }
}

TEST_F(NavigationTest, GoingDownEntersOnlyAFolderThatCanBeListed) {
  std::filesystem::create_directories(work.path() + "/routes/Line A");
  global.currentfolder = work.path() + "/routes";

  EXPECT_EQ(SelectRouteEntry("  (missing)"), RouteSelection::kFolder);
  EXPECT_EQ(global.currentfolder, work.path() + "/routes");
  EXPECT_EQ(global.routetype, kNoRoute);

  EXPECT_EQ(SelectRouteEntry("  (Line A)"), RouteSelection::kFolder);
  EXPECT_EQ(global.currentfolder, JoinPath(work.path() + "/routes", "Line A"));

  // Down from the root, into the first folder of the temporary folder's path: no second separator.
  const std::string root = testing::RootFolder();
  // For a work folder such as /tmp/x this is "tmp", a folder that surely exists below the root.
  const std::string top = std::filesystem::path(work.path()).relative_path().begin()->string();
  global.currentfolder = root;
  SelectRouteEntry("  (" + top + ")");
  EXPECT_EQ(global.currentfolder, root + top);
  EXPECT_EQ(global.routefile, "old.csv");
}

TEST_F(NavigationTest, FileEntryBecomesTheRouteFile) {
  struct Case {
    const char* text;
    int type;
  };
  // The extension decides in any mix of case. An unknown one still becomes the route file, but
  // without a type.
  const Case cases[] = {
      {"a.Rw", kRwRoute}, {"b.CSV", kCsvRoute}, {"c.kvf", kDirectiveRoute}, {"d.txt", kNoRoute}};
  global.currentfolder = "/routes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SelectRouteEntry(c.text), RouteSelection::kFile);
    EXPECT_EQ(global.routefile, c.text);
    EXPECT_EQ(global.routetype, c.type);
    EXPECT_EQ(global.currentfolder, "/routes");
  }
}

}  // namespace
}  // namespace korvex
