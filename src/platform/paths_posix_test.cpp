/*
 * Checks the shared path functions under the POSIX rules, where only "/" separates folders and
 * letter case counts. Most tests run a table of cases and print the path on failure, so a broken
 * row can be told from the others.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(PathsTest, JoinPath) {
  EXPECT_EQ(JoinPath("/a/b", "c.csv"), "/a/b/c.csv");
  EXPECT_EQ(JoinPath("/a/b/", "c.csv"), "/a/b/c.csv");
  EXPECT_EQ(JoinPath("/", "c.csv"), "/c.csv");
  EXPECT_EQ(JoinPath("", "c.csv"), "c.csv");
}

TEST(PathsTest, ParentFolderNeverPassesTheRoot) {
  // "//" loses one separator and then stops at the root's length of 1. "/home/user/route/" loses
  // its trailing separator first, so the folder above it is the user's and not the route itself.
  struct Case {
    const char* path;
    const char* parent;
  } cases[] = {
      {"/home/user/route", "/home/user"},
      {"/home/user/route/", "/home/user"},
      {"/home", "/"},
      {"/", "/"},
      {"//", "/"},
      {"routes/sub", "routes"},
      {"routes", "routes"},  // a bare name has nothing above it
  };
  for (const Case& c : cases) EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
}

TEST(PathsTest, FolderAndNameOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"/a/b/c.csv", "/a/b", "c.csv"},     {"/c.csv", "/", "c.csv"},
      {"routes/c.csv", "routes", "c.csv"}, {"c.csv", "", "c.csv"},
      {"a\\b.csv", "", "a\\b.csv"},  // a backslash is part of a name here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(NameOfPath(c.path), c.name) << c.path;
  }
}

TEST(PathsTest, RouteTextToPathReadsBackslashesAsSeparators) {
  EXPECT_EQ(RouteTextToPath("objects\\rail\\r1.b3d"), "objects/rail/r1.b3d");
  EXPECT_EQ(RouteTextToPath("plain.csv"), "plain.csv");
  // The way back swaps each "/" for a backslash, undoing the first conversion above.
  EXPECT_EQ(PathToRouteText("objects/rail/r1.b3d"), "objects\\rail\\r1.b3d");
}

TEST(PathsTest, RelativePathLeadsFromOneFolderToAnother) {
  struct Case {
    const char* from;
    const char* to;
    const char* relative;
  } cases[] = {
      {"/bve/route", "/bve/route", ""},
      {"/bve/route", "/bve/route/line", "line"},
      {"/bve/route", "/bve/object/x", "../object/x"},
      {"/bve/route/", "/bve/./route/a/../b", "b"},
      {"/", "/bve", "bve"},
      {"/bve/Route", "/bve/route", "../route"},  // letter case counts on this system
  };
  for (const Case& c : cases) {
    // The old text must be gone afterwards: the first case expects an empty string, which shows
    // that the output is cleared before it is built.
    std::string relative = "stale";
    EXPECT_TRUE(RelativePath(c.from, c.to, relative)) << c.from << " " << c.to;
    EXPECT_EQ(relative, c.relative) << c.from << " " << c.to;
  }
}

}  // namespace
}  // namespace korvex
