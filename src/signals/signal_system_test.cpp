/*
 * Runs the signal system functions against small definition files written into a temporary working
 * folder. The tests set the name and customsignals in the shared sigsys record, call a function,
 * then look at the texts and folder it left there, at the messages collected in ui.entries and,
 * for loading, at the bitmaps on disk. Because sigsys and ui.entries keep their contents between
 * calls, tests that make several calls reset them or count on what is left.
 */
#include "signals/signal_system.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/paths.h"
#include "signals/signals_test_fixture.h"

namespace korvex {
namespace {

using SignalSystemTest = SignalsTest;

const std::string kNoSignals =
    "Error: The signal system defines no signals (its sigsys.txt has no #signaldef# text), so the "
    "route is written without signals:\n\nDemo";

// The names are the trimmed first lines, not the folder names. "A name of more than..." is cut
// after fifteen characters, the last of them a space, which trimming removes. The definition file
// is found in either letter case.
TEST_F(SignalSystemTest, ListsEveryFolderWithADefinitionFile) {
  work.Write("Alpha/sigsys.txt", "  Alpha \r\nThe first.\r\n#end#\r\n");
  work.Write("Beta1/sigsys.txt", "Beta\r\n");
  work.Write("Beta2/sigsys.txt", "Beta\n");
  work.Write("lower/sigsys.txt", "beta\r\n");
  work.Write("Cut/SIGSYS.TXT", "A name of more than fifteen characters\r\n");
  work.Write("SixteenCharsLong/sigsys.txt", "Long\r\n");  // never a system
  work.Write("NoDefinition/readme.txt", "Beta\r\n");
  work.Write("plain.txt", "Beta\r\n");
  sigsys.name = "Beta";

  SignalSystemList list = FillSignalSystemsList();

  std::vector<std::string> names = list.names;
  // The order of the folder listing is not fixed, so the names are sorted; capitals sort before
  // small letters, which puts "beta" last.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A name of more", "Alpha", "Beta", "Beta", "beta"}));
  // The later of the two folders called "Beta" in the listing is selected and is the one loaded.
  std::vector<std::string> listing = ListFolder(".");
  auto first = std::find(listing.begin(), listing.end(), "Beta1");
  auto second = std::find(listing.begin(), listing.end(), "Beta2");
  std::string last = first < second ? "Beta2" : "Beta1";
  ASSERT_GE(list.selected, 0);
  EXPECT_EQ(list.names[static_cast<size_t>(list.selected)], "Beta");
  // No further "Beta" may follow the selected index, which shows that the last match won.
  EXPECT_EQ(std::count(list.names.begin() + list.selected + 1, list.names.end(), "Beta"), 0);
  GetSigsysFolder();
  EXPECT_EQ(sigsys.folder, last);

  // The only definition called "Long" lies in a folder with a sixteen-character name, so it is
  // skipped and nothing matches.
  sigsys.name = "Long";
  GetSigsysFolder();
  EXPECT_EQ(sigsys.folder, last) << "no match keeps the folder";
  EXPECT_EQ(FillSignalSystemsList().selected, -1);
}

TEST_F(SignalSystemTest, ReadsTheThreeSections) {
  // A "#" that opens no keyword stays in the text, as in "a#b#sig#end", whose "#end" lacks its
  // closing "#". In the "abng" case "long" fills four places, #end# sets the write index back to
  // 0, and "ab" replaces just the first two. The 0xFF bytes must not be taken for the end of the
  // text.
  struct Case {
    std::string file;
    std::string signaldef, relaydef, speeds;
  } cases[] = {
      {Marked("Demo\r\nDescription\r\n#end#\r\n#signaldef#\r\n~s~a,#if<#equal<~a,2>>x#endif<>\r\n"
              "#end#\r\n#relaydef#~r~x#end#\r\n#speeds#.signal(0) 0,#end#\r\n"),
       Marked("\r\n~s~a,#if<#equal<~a,2>>x#endif<>\r\n"), Marked("~r~x"), ".signal(0) 0,"},
      {"Demo\r\n#SIGNALDEF#a#End##RelayDef#b#END#", "a", "b", ""},
      {"Demo\r\nNo sections at all.\r\n", "", "", ""},
      {"Demo\r\n#signaldef#a#b#sig#end", "a#b#sig#end", "", ""},
      {"Demo\r\n#signaldef#" + std::string(3000, 'x') + "#end##speeds#" + std::string(5000, 'y') +
           "#end#",
       std::string(3000, 'x'), "", std::string(5000, 'y')},
      // A section given twice is written over from its start; one opened again before its
      // #end# goes on.
      {"Demo\r\n#speeds#long#end##speeds#ab#end#", "", "", "abng"},
      {"Demo\r\n#speeds#ab#speeds#cd#end#", "", "", "abcd"},
      // An empty section left open loses nothing.
      {"Demo\r\n#signaldef##relaydef#de#end#", "", "de", ""},
      {"Demo\r\n\xFF#speeds#\xFF!#end#", "", "", "\xFF!"},
  };
  for (const Case& c : cases) {
    work.Write("Demo/sigsys.txt", c.file);
    // Clears the folder too, so that finding "Demo" again is the work of this read.
    sigsys = {};
    sigsys.name = "Demo";
    sigsys.customsignals = true;
    EXPECT_TRUE(ReadSignalSystemDefinition()) << c.file;
    EXPECT_EQ(sigsys.folder, "Demo");
    EXPECT_EQ(sigsys.signaldef, c.signaldef) << c.file;
    EXPECT_EQ(sigsys.relaydef, c.relaydef) << c.file;
    EXPECT_EQ(sigsys.speeds, c.speeds) << c.file;
    // Without a signal template the user is told that the route gets no signals.
    EXPECT_EQ(Messages(), c.signaldef.empty() ? std::vector<std::string>{kNoSignals}
                                              : std::vector<std::string>{})
        << c.file;
    // Messages() returns everything collected so far, so each case must start with none.
    ui.entries.clear();
  }
}

// In the first case "abc" leaves the write index at 3, so "de" lands behind three NULs in the
// relay text. That text is read up to its first NUL and comes out empty.
TEST_F(SignalSystemTest, ASectionLeftOpenBeforeTheNextIsReportedByName) {
  struct Case {
    std::string file;
    std::string signaldef, relaydef;
    std::string open;
  } cases[] = {
      {"Demo\r\n#signaldef#abc#relaydef#de#end#", "abc", "", "#signaldef#"},
      {"Demo\r\n#relaydef#r\r\n#SIGNALDEF#s#end#", "", "r\r\n", "#relaydef#"},
  };
  for (const Case& c : cases) {
    ui.entries.clear();
    work.Write("Demo/sigsys.txt", c.file);
    sigsys.name = "Demo";
    sigsys.customsignals = true;
    EXPECT_TRUE(ReadSignalSystemDefinition());
    EXPECT_EQ(sigsys.signaldef, c.signaldef);
    EXPECT_EQ(sigsys.relaydef, c.relaydef);
    // The warning names the section in small letters even where the file has "#SIGNALDEF#",
    // because the name comes from the keyword table. It is raised while the sections are read, so
    // it precedes the message about missing signals.
    std::vector<std::string> expected{"Warning: The section " + c.open +
                                      " of the signal system is not closed by #end#: the section "
                                      "after it reads as empty.\n\n" +
                                      JoinPath("Demo", "sigsys.txt")};
    // A signal template read as empty gives a route without signals, which is said too.
    if (c.signaldef.empty()) expected.push_back(kNoSignals);
    EXPECT_EQ(Messages(), expected);
  }
}

TEST_F(SignalSystemTest, AMissingDefinitionIsReportedAndLeavesEmptyTexts) {
  work.Write("Demo/sigsys.txt", "Demo\r\n#signaldef#s#end#");
  sigsys.name = "Demo";
  sigsys.customsignals = true;
  sigsys.signaldef = "old";
  sigsys.folder = "Gone";
  // The stale folder "Gone" is replaced because the definition is looked up by name before it is
  // opened.
  ASSERT_TRUE(ReadSignalSystemDefinition());
  EXPECT_EQ(sigsys.folder, "Demo");

  sigsys.name = "demo";  // names count letter case
  sigsys.signaldef = "old";
  sigsys.folder = "Gone";
  // Nothing is called "demo", so the folder stays "Gone" and the file cannot be opened. The texts
  // were cleared before that, so "old" does not survive the failure.
  EXPECT_FALSE(ReadSignalSystemDefinition());
  EXPECT_EQ(sigsys.signaldef, "");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Error: Could not load signal system:\n\ndemo"}));

  sigsys.customsignals = false;  // "BVE Default": nothing to read
  EXPECT_FALSE(ReadSignalSystemDefinition());
  // Still the one message from the failed read: without a custom system the function returns
  // before it looks for a file.
  EXPECT_EQ(ui.entries.size(), 1u);
}

TEST_F(SignalSystemTest, LoadingEngagesTheBitmapsAndBveDefaultGivesThemBack) {
  work.Write("Demo/sigsys.txt", Marked("Demo\r\n#signaldef#~s~a,#end#"));
  work.Write("Demo/signal3.bmp", "custom");
  work.Write("bve/signal3.bmp", "default");
  sigsys.name = "Demo";
  sigsys.customsignals = true;

  // The two bitmaps change places, and the restore record written with them is what the second
  // call needs to undo the exchange.
  LoadSignalSystem();
  EXPECT_EQ(sigsys.signaldef, Marked("~s~a,"));
  EXPECT_EQ(work.Read("bve/signal3.bmp"), "custom");
  EXPECT_NE(work.Read(kRestoreFile).find("\nsystem Demo\nexchanged signal3.bmp\tsignal3.bmp\n"),
            std::string::npos);

  // The switch alone decides; sigsys.name is still "Demo" when the bitmaps go back.
  sigsys.customsignals = false;
  LoadSignalSystem();
  EXPECT_EQ(work.Read("bve/signal3.bmp"), "default");
  EXPECT_EQ(work.Read("Demo/signal3.bmp"), "custom");
  EXPECT_FALSE(work.Exists(kRestoreFile));
  EXPECT_TRUE(ui.entries.empty());
}

TEST_F(SignalSystemTest, InformationIsTheDescriptionOfEverySystemOfThatName) {
  work.Write("One/sigsys.txt", "Demo\r\nFirst line.\r\nSecond line.\r\n#end#\r\n#speeds#x#end#");
  work.Write("Other/sigsys.txt", "Other\r\nNot this one.\r\n#end#\r\n");
  // The description ends at the first #end#, so the speeds section behind it is left out, and CR
  // LF has become a line feed.
  EXPECT_EQ(GetSignalSystemInfo("Demo"), "First line.\nSecond line.\n");
  EXPECT_EQ(GetSignalSystemInfo("demo"), "");

  // Both "Demo" systems now add to one text of some 840 characters, which is cut to 511. The
  // "#END#" line ends well before that limit whichever folder is listed first, so the search for
  // it does not depend on the order. It is kept because the end mark counts in small letters only.
  work.Write("Two/sigsys.txt", "Demo\r\n" + std::string(400, 'd') + "\r\n#END# is no end\r\n" +
                                   std::string(400, 'e') + "\r\n#end#");
  std::string info = GetSignalSystemInfo("Demo");
  EXPECT_EQ(info.size(), kSignalSystemInfoSize - 1);
  EXPECT_NE(info.find("#END# is no end"), std::string::npos);
}

}  // namespace
}  // namespace korvex
