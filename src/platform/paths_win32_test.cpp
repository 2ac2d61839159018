/*
 * Checks the shared path functions under the Windows rules, where both slashes separate folders, a
 * drive root is the highest folder and ASCII letter case is ignored. Separators already in a path
 * stay as written, while newly added ones are backslashes.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

TEST(PathsTest, JoinPathWritesTheBackslashForm) {
  EXPECT_EQ(JoinPath("c:\\program files\\bve", "bve.exe"), "c:\\program files\\bve\\bve.exe");
  EXPECT_EQ(JoinPath("c:\\", "route.csv"), "c:\\route.csv");
  // The trailing "/" already counts as a separator, so no backslash is added.
  EXPECT_EQ(JoinPath("c:/bve/", "route.csv"), "c:/bve/route.csv");
  EXPECT_EQ(JoinPath("", "route.csv"), "route.csv");
}

TEST(PathsTest, ParentFolderStopsAtTheDriveRoot) {
  struct Case {
    const char* path;
    const char* parent;
  } cases[] = {
      {"c:\\bve\\railway\\route", "c:\\bve\\railway"},
      {"c:\\bve\\railway\\", "c:\\bve"},
      {"c:\\bve", "c:\\"},
      {"c:\\", "c:\\"},
      {"c:/bve/route", "c:/bve"},
      {"routes", "routes"},  // no separator: nothing above it
      {"a\\b", "a\\b"},      // never shorter than a drive root's three characters
  };
  // For "a\b" the cut at 1 is raised to 3, which is the whole string.
  for (const Case& c : cases) EXPECT_EQ(ParentFolder(c.path), c.parent) << c.path;
}

TEST(PathsTest, FolderAndNameOfAPath) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"c:\\bve\\route.csv", "c:\\bve", "route.csv"},
      {"c:\\route.csv", "c:\\", "route.csv"},
      {"routes/sub\\line.rw", "routes/sub", "line.rw"},
      {"line.kvf", "", "line.kvf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(NameOfPath(c.path), c.name) << c.path;
  }
}

TEST(PathsTest, RouteTextsAndTypedFoldersKeepTheirBackslashes) {
  EXPECT_EQ(RouteTextToPath("objects\\rail\\r1.b3d"), "objects\\rail\\r1.b3d");
  EXPECT_TRUE(IsTypedSeparator('\\'));
  // Only the backslash counts as typed here, although the splitting functions accept "/" too.
  EXPECT_FALSE(IsTypedSeparator('/'));
  EXPECT_EQ(PathToRouteText("objects\\rail\\r1.b3d"), "objects\\rail\\r1.b3d");
}

TEST(PathsTest, RelativePathStaysOnItsDriveAndIgnoresLetterCase) {
  std::string relative;
  EXPECT_TRUE(RelativePath("c:\\BVE\\Railway\\Route", "C:\\bve\\railway\\object/x", relative));
  // The first two folders match despite their case, leaving "Route" to climb out of. The "/" in
  // the target only splits it; the result is joined with backslashes.
  EXPECT_EQ(relative, "..\\object\\x");
  EXPECT_FALSE(RelativePath("c:\\bve", "d:\\bve", relative));
}

}  // namespace
}  // namespace korvex
