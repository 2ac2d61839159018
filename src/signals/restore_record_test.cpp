/*
 * Checks the text form of a restore record in both directions: a record with two bitmaps is
 * written out, inspected piece by piece and parsed again, then earlier and malformed texts are
 * parsed. Parsing goes through one helper that returns the outcome and fills the caller's record.
 * The last test covers which names count as plain.
 */
#include "signals/restore_record.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

constexpr const char* kTitle = "Korvex signal exchange record\n";

// The offending text is dropped here, so the tests below pin down the outcome and the record only.
RecordReading Parse(const std::string& text, RestoreRecord& record) {
  std::string offending;
  return ParseRestoreRecord(text, record, offending);
}

TEST(RestoreRecordTest, TheTextExplainsItselfAndReadsBack) {
  RestoreRecord record{"Sys",
                       {{"Signal3.bmp", "signal3.bmp", BitmapState::kExchanged},
                        {"relay.bmp", "relay.bmp", BitmapState::kRestore2}}};
  // Writing also fills in the at of each bitmap in record, which the checks below rely on.
  std::string text = RestoreRecordText(record);
  const std::string lines =
      "system Sys\nexchanged Signal3.bmp\tsignal3.bmp\nrestore-2 relay.bmp\trelay.bmp\n";
  ASSERT_EQ(text.rfind(kTitle, 0), 0u);
  // Stops the test first, since a shorter text would make the unsigned subtraction below wrap.
  ASSERT_GT(text.size(), lines.size());
  EXPECT_EQ(text.substr(text.size() - lines.size()), lines);
  // Between the title and the lines, comments only: one for each state word at least.
  std::string comments = text.substr(std::string(kTitle).size(),
                                     text.size() - lines.size() - std::string(kTitle).size());
  for (size_t at = 0; at < comments.size(); at = comments.find('\n', at) + 1) {
    EXPECT_EQ(comments.compare(at, 2, "# "), 0) << comments.substr(at);
  }
  for (BitmapState state :
       {BitmapState::kDefault, BitmapState::kEngage1, BitmapState::kEngage2,
        BitmapState::kExchanged, BitmapState::kRestore1, BitmapState::kRestore2}) {
    std::string word(StateWord(state));
    EXPECT_EQ(word.size(), kStateWordLength);
    // Short words are padded to nine characters, "default" with two spaces; the padding goes
    // before the search.
    word.erase(word.find_last_not_of(' ') + 1);
    EXPECT_NE(comments.find("#   " + word + " "), std::string::npos) << word;
  }
  EXPECT_EQ(text.substr(record.bitmaps[1].at, kStateWordLength), "restore-2");

  RestoreRecord read;
  ASSERT_EQ(Parse(text, read), RecordReading::kRead);
  EXPECT_FALSE(read.earlier);
  EXPECT_EQ(read.folder, "Sys");
  ASSERT_EQ(read.bitmaps.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(read.bitmaps[i].name, record.bitmaps[i].name);
    EXPECT_EQ(read.bitmaps[i].twin, record.bitmaps[i].twin);
    EXPECT_EQ(read.bitmaps[i].state, record.bitmaps[i].state);
    EXPECT_EQ(read.bitmaps[i].at, record.bitmaps[i].at);
  }
}

// An earlier Korvex wrote the folder's name with no line end, or (when an exchange was
// incomplete) followed by the names of the bitmaps still exchanged.
TEST(RestoreRecordTest, EarlierRecordsAreRead) {
  RestoreRecord record;
  ASSERT_EQ(Parse("Sys", record), RecordReading::kRead);
  EXPECT_TRUE(record.earlier);
  EXPECT_EQ(record.folder, "Sys");
  EXPECT_TRUE(record.bitmaps.empty());

  // The same record is parsed into again, so what the first call left must be replaced. Names
  // listed this way carry no state word and are read as exchanged.
  ASSERT_EQ(Parse("Sys\r\nrelay.bmp\r\nsignal3.bmp", record), RecordReading::kRead);
  EXPECT_EQ(record.folder, "Sys");
  ASSERT_EQ(record.bitmaps.size(), 2u);
  EXPECT_EQ(record.bitmaps[0].name, "relay.bmp");
  EXPECT_EQ(record.bitmaps[1].name, "signal3.bmp");
  EXPECT_EQ(record.bitmaps[1].state, BitmapState::kExchanged);

  // Fifteen characters are kept; the fifteenth is the "l" of "longer".
  ASSERT_EQ(Parse("A folder name longer than fifteen", record), RecordReading::kRead);
  EXPECT_EQ(record.folder, "A folder name l");
}

TEST(RestoreRecordTest, ATextKorvexDidNotWriteIsNotFollowed) {
  const std::string title = kTitle;
  // From the third on, each text has the title, so it cannot pass as an earlier record. The
  // seventh has a tab where a space must follow the state word.
  const char* malformed[] = {
      "",
      "\n",
      "Korvex signal exchange record\n",                          // no system
      "Korvex signal exchange record\ndefault   a.bmp\ta.bmp\n",  // bitmap before system
      "Korvex signal exchange record\nsystem Sys\nsideways  a.bmp\ta.bmp\n",  // unknown state
      "Korvex signal exchange record\nsystem Sys\nexchanged a.bmp a.bmp\n",   // no tab
      "Korvex signal exchange record\nsystem Sys\nexchanged\ta.bmp\ta.bmp\n",
      "Korvex signal exchange record\nsystem Sys\nexchanged a.bmp\ta.bmp",  // cut off
  };
  for (const char* text : malformed) {
    RestoreRecord record;
    EXPECT_EQ(Parse(text, record), RecordReading::kMalformed) << text;
  }
}

TEST(RestoreRecordTest, OnlyPlainNamesAreFollowed) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {
      {"signal3.bmp", true}, {"Relay 2.BMP", true}, {"..bmp", true}, {"", false},
      {".", false},          {"..", false},         {"../a", false}, {"/abs", false},
      {"a\\b", false},       {"a\tb", false},       {"a\nb", false}, {"a\rb", false},
  };
  // Dots are refused only as the whole names "." and "..", so "..bmp" passes. Tabs and line ends
  // separate the names and lines of a record, so a name cannot hold them.
  for (const Case& c : cases) EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
}

}  // namespace
}  // namespace korvex
