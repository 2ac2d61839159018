/*
 * Checks how a folder becomes list rows. Real files are written into a temporary folder,
 * FillRouteList or FillTrainList reads it, and the entries are compared after sorting, since the
 * fill functions give them in folder order. The tests of row kinds, colours and sorting need no
 * folder: they pass text straight to KindOfRouteEntry, RouteRowColour and ListOrder.
 */
#include "shell/route_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/list_order.h"
#include "support/temp_folder.h"

namespace korvex {
namespace {

// Expected and actual entries both pass through here, so no test depends on the order in which the
// system lists a folder. Repeated entries stay in the result, as they would not in a set.
std::vector<std::string> Sorted(std::vector<std::string> entries) {
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(RouteListTest, ListsRouteFilesAndFolders) {
  testing::TempWorkFolder folder;
  // ".rw" and ".csv" are one character below the minimum length for their extension, and "xcsv"
  // lacks the dot. "kvxtemp.csv.kvf" has a valid extension but begins with the output route's
  // name.
  for (const char* name : {"a.rw", ".rw", "x.csv", ".csv", "x.kvf", "y.CSV", "x.Rw", "kvxtemp.csv",
                           "kvxtemp.csv.kvf", "notes.txt", "xcsv", "sub/readme"}) {
    folder.Write(std::string("routes/") + name, "");
  }
  // A folder with a route file's extension passes both checks of FillRouteList, so it is expected
  // twice: as "old.csv" and as "  (old.csv)".
  std::filesystem::create_directories(folder.path() + "/routes/old.csv");
  const std::string path = folder.path() + "/routes";

  ListContent list = FillRouteList(path);

  ASSERT_TRUE(list.filled);
  EXPECT_EQ(list.label, path);
  EXPECT_EQ(Sorted(list.entries), Sorted({"a.rw", "x.csv", "x.kvf", "y.CSV", "x.Rw", "old.csv",
                                          "  (old.csv)", "  (sub)", "  (..)"}));

  // Only Korvex's own spelling of its output route is left out (in a folder of its own, since
  // Windows cannot hold both spellings in one).
  folder.Write("other/KVXTEMP.CSV", "");
  EXPECT_EQ(Sorted(FillRouteList(folder.path() + "/other").entries),
            Sorted({"KVXTEMP.CSV", "  (..)"}));
}

TEST(RouteListTest, FolderThatCannotBeListedLeavesTheListAlone) {
  testing::TempWorkFolder folder;
  folder.Write("file.csv", "");
  EXPECT_FALSE(FillRouteList(folder.path() + "/missing").filled);
  EXPECT_FALSE(FillRouteList(folder.path() + "/file.csv").filled);
  EXPECT_FALSE(FillTrainList(folder.path() + "/missing").filled);
}

TEST(RouteListTest, TrainsAreTheFoldersWithTrainDat) {
  testing::TempWorkFolder folder;
  folder.Write("trains/Local/train.dat", "x");
  folder.Write("trains/Express/Train.DAT", "x");  // spelled as a Windows author saved it
  folder.Write("trains/Empty/train.txt", "x");
  folder.Write("trains/train.dat", "the train folder itself holds one");

  ListContent list = FillTrainList(folder.path() + "/trains");

  ASSERT_TRUE(list.filled);
  // "." is among the trains because the train.dat in the folder itself is found through that
  // entry, as trains/./train.dat.
  EXPECT_EQ(Sorted(list.entries), Sorted({".", "Express", "Local"}));
}

TEST(RouteListTest, RowColourFollowsTheLastCharacter) {
  struct Case {
    const char* text;
    RouteEntryKind kind;
    int red, green, blue;
  };
  // Only the last character counts, in either letter case. The empty text is answered before that
  // character is read, and white is what a default RowColour holds.
  const Case cases[] = {
      {"  (sub)", RouteEntryKind::kFolder, 255, 240, 193},
      {"a.kvf", RouteEntryKind::kDirectiveFile, 221, 222, 255},
      {"A.KVF", RouteEntryKind::kDirectiveFile, 221, 222, 255},
      {"a.Rw", RouteEntryKind::kRw, 255, 207, 207},
      {"a.csV", RouteEntryKind::kCsv, 225, 255, 193},
      {"a.txt", RouteEntryKind::kOther, 255, 255, 255},
      {"", RouteEntryKind::kOther, 255, 255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(KindOfRouteEntry(c.text), c.kind);
    RowColour colour = RouteRowColour(c.text);
    EXPECT_EQ(colour.red, c.red);
    EXPECT_EQ(colour.green, c.green);
    EXPECT_EQ(colour.blue, c.blue);
  }
}

// The result holds indexes into the argument: 2 is the folder, 3 and 1 are "a.kvf" and "A.rw", and
// 0 and 4 are the two spellings of b.csv.
TEST(ListOrderTest, SortsWithoutRegardToCaseFoldersFirst) {
  // Equal entries keep the order they were added in.
  EXPECT_EQ(ListOrder({"b.csv", "A.rw", "  (z)", "a.kvf", "B.csv"}),
            (std::vector<size_t>{2, 3, 1, 0, 4}));
}

}  // namespace
}  // namespace korvex
