/*
 * Checks the cleaning of route text on its own, then the reading of route and train information
 * from small files written to a work folder. Each kind of route gets a file of its own, because
 * routetype decides which keywords are searched and how the description is built.
 */
#include "shell/route_info.h"

#include <gtest/gtest.h>

#include <string>

#include "core/settings.h"
#include "platform/paths.h"
#include "support/state_fixture.h"

namespace korvex {
namespace {

TEST(CleanTextTest, EscapesAndLineEnds) {
  struct Case {
    const char* text;
    bool crlf;
    const char* shown;
  };
  // A "$" that starts no escape disappears when enough text follows it. A lone carriage return
  // turns into a line break only with crlf.
  const Case cases[] = {
      {"a$chr(13)bc", true, "a\r\nbc"},
      {"a$chr(13)bc", false, "a bc"},
      {"x$chr(44)yz", false, "x,yz"},
      {"a$abc(13)bc", true, "a\r\nbc"},    // any three letters before the parenthesis
      {"ab$chr(13)", true, "ab$chr(13)"},  // an escape that ends the text stays as written
      {"a$chr(99)bc", true, "abc"},        // other numbers give nothing
      {"a$ no escape here", false, "a no escape here"},
      {"one\ntwo", false, "one\r\ntwo"},
      {"one\rtwo", false, "one\rtwo"},
      {"one\rtwo", true, "one\r\ntwo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    CleanText(text, 1023, c.crlf);
    EXPECT_EQ(text, c.shown);
  }
}

TEST(CleanTextTest, StopsShortOfTheBuffer) {
  std::string text(2000, 'x');
  // Single characters stop exactly at 512 - 3 = 509.
  CleanText(text, 512, true);
  EXPECT_EQ(text.size(), 509u);
  // Each line feed gives two characters. After 254 of them the size is 508, still below 509, so
  // one more brings it to 510.
  text = std::string(600, '\n');
  CleanText(text, 512, true);
  EXPECT_LE(text.size(), 511u);
}

class RouteInfoTest : public testing::FreshStateTest {
 protected:
  RouteInfoTest() { global.currentfolder = work.path(); }
  // Writes the file, selects it in global and reads it. EXPECT_TRUE is used because a fatal
  // assertion cannot stand in a function that returns a value.
  RouteInfo Read(const char* name, const std::string& content, signed char type) {
    work.Write(name, content);
    global.routefile = name;
    global.routetype = type;
    RouteInfo info;
    EXPECT_TRUE(GetRouteInfo(info));
    return info;
  }
};

TEST_F(RouteInfoTest, CsvRoute) {
  // The comment comes first in the file but is searched last, which works because each search
  // starts at the top.
  RouteInfo info = Read("line.csv",
                        "; a line\r\nRoute.Comment First part$chr(13)second part\r\n"
                        "Route.Timetable Line 4$chr(44) weekdays\r\nTrain.Folder Sprinter\r\n",
                        kCsvRoute);
  EXPECT_EQ(info.name, "Line 4, weekdays");
  EXPECT_EQ(info.train, "Sprinter");
  EXPECT_EQ(info.description, "First part\r\nsecond part");
}

TEST_F(RouteInfoTest, CsvRouteWithoutKeywordsKeepsTheInitialTexts) {
  RouteInfo info = Read("bare.csv", "With Track\r\n0,\r\n", kCsvRoute);
  EXPECT_EQ(info.name, "Route name not available");
  EXPECT_EQ(info.train, "Default train not available");
  EXPECT_EQ(info.description, "Description not available");
}

TEST_F(RouteInfoTest, RwRouteShowsItsHeadInLowerCase) {
  // The ";" line is left out and "[TRAIN]" ends the description in spite of its capitals. The File
  // line below it still gives the train.
  RouteInfo info = Read(
      "line.rw", "; comment line\r\nA Route By Me\r\nTwo Lines\r\n[TRAIN]\r\nFile Sprinter\r\n",
      kRwRoute);
  EXPECT_EQ(info.name, "line.rw");
  EXPECT_EQ(info.train, "Sprinter");
  EXPECT_EQ(info.description, "a route by me\r\ntwo lines\r\n");
}

TEST_F(RouteInfoTest, DirectiveRouteShowsItsNotes) {
  // The text outside the notes is not collected, and the timetable line is there to show that it
  // does not become the name.
  RouteInfo info =
      Read("line.kvf", "#version<1>\r\n#notes{}Hello\r\nWorld#ENDNOTES<>\r\nRoute.Timetable X\r\n",
           kDirectiveRoute);
  EXPECT_EQ(info.name, "line.kvf");
  EXPECT_EQ(info.description, "Hello\r\nWorld");
}

TEST_F(RouteInfoTest, FileThatCannotBeReadIsSaid) {
  global.routefile = "missing.csv";
  global.routetype = kCsvRoute;
  RouteInfo info;
  EXPECT_FALSE(GetRouteInfo(info));
  EXPECT_EQ(info.name, "Unable to open file");
  // A file that cannot be opened ends the call before any search, so these two keep their initial
  // texts.
  EXPECT_EQ(info.train, "Default train not available");
  EXPECT_EQ(info.description, "Description not available");
}

TEST_F(RouteInfoTest, TrainInfoReadsTheTrainsFiles) {
  // Written with a capital T while GetTrainInfo() asks for "train.txt": the case of the name must
  // not matter.
  work.Write("trains/Sprinter/Train.txt", "A two-car unit.\r\n");
  global.trainfolder = work.path() + "/trains";
  global.trainname = "Sprinter";
  TrainInfo info = GetTrainInfo();
  EXPECT_EQ(info.name, "Sprinter");
  EXPECT_EQ(info.text, "A two-car unit.\r\n");
  const std::string train = JoinPath(global.trainfolder, "Sprinter");
  EXPECT_EQ(info.trainpicture, JoinPath(train, "train.bmp"));
  ASSERT_EQ(info.panelpictures.size(), 2u);
  EXPECT_EQ(info.panelpictures[0], JoinPath(train, "panel2.bmp"));
  EXPECT_EQ(info.panelpictures[1], JoinPath(train, "panel.bmp"));

  // This train has no folder, so there is no text file to read and the text stays empty.
  global.trainname = "None";
  EXPECT_EQ(GetTrainInfo().text, "");
}

}  // namespace
}  // namespace korvex
