/*
 * Checks BufferedFile as a reader, as an editor of text in place and as a writer. Reading tests
 * start from FromText, from a file in a temporary work folder, or from a buffer that was written
 * and then switched to reading. Writing tests look at the content, the position and the room that
 * setpos reveals by clamping. The largest one takes putchar as the model and requires putstring,
 * which has several faster ways of writing, to end in the same state.
 */
#include "core/buffered_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "support/temp_folder.h"

namespace korvex {
namespace {

using testing::TempWorkFolder;

// A write-mode buffer filled with text, switched to reading at the start.
BufferedFile Written(const std::string& text, int size = 64) {
  // Going through write mode keeps zero bytes inside the content, where FromText would end it at
  // the first one. Writing leaves the position at the end, so it has to be set back before
  // anything can be read. Text past size is dropped, since the buffer is fixed.
  BufferedFile file(size);
  file.putstring(text);
  file.setread(true);
  file.setpos(0, 0);
  return file;
}

TEST(BufferedFileTest, ReadingConstructorCutsAtZeroAndKeepsTheName) {
  TempWorkFolder folder;
  // The length is given because the literal holds a zero byte, at which a plain C string would
  // end. Six of the nine bytes come before it.
  folder.Write("route.csv", std::string("ab\r\ncd\0ef", 9));
  BufferedFile file("route.csv", false);
  ASSERT_TRUE(file.working());
  EXPECT_TRUE(file.isreading());
  EXPECT_EQ(file.size(), 6);
  EXPECT_EQ(file.text(), "ab\r\ncd");
  EXPECT_EQ(file.name(), "route.csv");

  BufferedFile spaced("route.csv", true);
  EXPECT_EQ(spaced.text(), "ab \ncd");

  EXPECT_FALSE(BufferedFile("missing.csv", false).working());
  // Creates a folder as a side effect; its name exists but cannot be read as a file.
  folder.Write("folder/x", "");
  EXPECT_FALSE(BufferedFile("folder", false).working());
}

TEST(BufferedFileTest, GetcharSignExtendsAndEndsWithAValueNoByteHas) {
  // The bytes are sign-extended, so 0xFF gives -1 and 0x80 gives -128, and the end value has to
  // lie below that range. Reading at the end does not advance: the position stays at 3 after the
  // fourth call.
  BufferedFile file = BufferedFile::FromText("a\xFF\x80");
  EXPECT_EQ(file.getchar(), 'a');
  EXPECT_EQ(file.getchar(), -1);  // 0xFF is an ordinary character
  EXPECT_EQ(file.getchar(), -128);
  EXPECT_EQ(file.getchar(), kEndOfText);
  EXPECT_EQ(file.getpos(), 3);
  file.setread(false);
  file.setpos(0, 0);
  EXPECT_EQ(file.getchar(), kEndOfText);  // nothing is read in write mode
}

TEST(BufferedFileTest, PositionMinusOneReadsZeroFirst) {
  BufferedFile file = BufferedFile::FromText("xy");
  // lineback relies on this: stepping back past the first character it reads the 0, stops, and is
  // left at position 0.
  file.setpos(-1, 0);
  EXPECT_EQ(file.getchar(), 0);
  EXPECT_EQ(file.getchar(), 'x');
}

TEST(BufferedFileTest, SetposIsClampedToTheRoom) {
  BufferedFile file(10);
  // The cases run on one buffer, each from where the last one ended: 5, then 5 + 3 = 8, then 15
  // cut to 10, then -40 raised to -1. Whence 2 moves nothing. The upper limit is the room of 10,
  // although nothing has been written.
  struct Case {
    int offset, whence, expected;
  } cases[] = {{5, 0, 5},  {3, 1, 8},   {7, 1, 10}, {-50, 1, -1},
               {4, 2, -1}, {99, 0, 10}, {-9, 0, -1}};
  for (const Case& c : cases) {
    file.setpos(c.offset, c.whence);
    EXPECT_EQ(file.getpos(), c.expected) << c.offset << " " << c.whence;
  }
}

TEST(BufferedFileTest, Getline) {
  // Without keepends CR and LF each end a line, so a CR LF yields an extra empty one. A max of 10
  // lets 8 characters through: after abcdefgh the line feed no longer fits and comes back as a
  // line of its own, while after abcdefg it is the eighth and still belongs to the line.
  struct Case {
    std::string text;
    int max;
    bool keepends;
    std::vector<std::string> lines;  // what successive calls give until false
  } cases[] = {
      {"ab\r\ncd", 100, false, {"ab", "", "cd"}},
      {"ab\r\ncd", 100, true, {"ab\r\n", "cd"}},
      {"abcdefghijklmnopqrst", 10, true, {"abcdefgh", "ijklmnop", "qrst"}},
      {"\xFFz\xFF\n", 100, false, {"\xFFz\xFF"}},  // 0xFF is kept, not taken as the end
      {"a\rb\n\nc", 100, true, {"a\rb\n", "\n", "c"}},
      {"abcdefgh\nij", 10, true, {"abcdefgh", "\n", "ij"}},
      {"abcdefg\nij", 10, true, {"abcdefg\n", "ij"}},
      {"", 100, false, {}},
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    std::vector<std::string> lines;
    std::string line;
    while (file.getline(line, c.max, c.keepends)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(BufferedFileTest, GetlineStopsAtAZeroWrittenIntoTheContent) {
  for (bool keepends : {false, true}) {
    // The first call stores ab and also consumes the zero, which leaves the position at 3. The
    // second consumes the last zero and reaches the end at 6, so the third returns false.
    BufferedFile file = Written(std::string("ab\0cd\0", 6));
    std::string line;
    ASSERT_TRUE(file.getline(line, 100, keepends));
    EXPECT_EQ(line, "ab");
    EXPECT_EQ(file.getpos(), 3);
    ASSERT_TRUE(file.getline(line, 100, keepends));
    EXPECT_EQ(line, "cd");
    EXPECT_FALSE(file.getline(line, 100, keepends));
  }
}

TEST(BufferedFileTest, GetlineAtMinusOneFailsOnceAndMovesToTheStart) {
  BufferedFile file = BufferedFile::FromText("first\nsecond");
  file.setpos(-1, 0);
  std::string line;
  EXPECT_FALSE(file.getline(line, 100, false));
  EXPECT_EQ(file.getpos(), 0);
  ASSERT_TRUE(file.getline(line, 100, false));
  EXPECT_EQ(line, "first");
}

TEST(BufferedFileTest, LinebackReturnsToTheStartOfTheLineJustRead) {
  // lineback starts by reading the character before the line's own feed, so that feed does not
  // stop it. From 5 it runs back to the start of the text; from 10 it stops at the feed at index 4
  // and is left at 5.
  BufferedFile file = BufferedFile::FromText("one\r\ntwo\r\nthree");
  std::string line;
  ASSERT_TRUE(file.getline(line, 100, true));
  file.lineback();
  EXPECT_EQ(file.getpos(), 0);
  ASSERT_TRUE(file.getline(line, 100, true));
  ASSERT_TRUE(file.getline(line, 100, true));
  EXPECT_EQ(line, "two\r\n");
  file.lineback();
  EXPECT_EQ(file.getpos(), 5);
}

TEST(BufferedFileTest, BlanklineEmptiesTheLineWithoutMovingTheRest) {
  // The size never changes: abc and its carriage return become four carriage returns and the line
  // feed stays. Starting at the carriage return itself leaves the text as it was.
  struct Case {
    std::string text;
    int position;
    std::string after;
  } cases[] = {
      {"abc\r\ndef", 0, "\r\r\r\r\ndef"},
      {"abc\r\ndef", 3, "abc\r\ndef"},
      {"ab\ncd\nef", 3, "ab\n\r\r\nef"},
      {"ab\xFF\xFFxy\nz", 0, "\r\r\r\r\r\r\nz"},  // 0xFF does not end the line
      {"abc", 1, "a\r\r"},
      {"abc", 3, "abc"},  // at the end nothing is left to empty
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.text);
    file.setpos(c.position, 0);
    file.blankline();
    EXPECT_EQ(file.text(), c.after) << c.text;
    EXPECT_EQ(file.getpos(), c.position);
  }
}

TEST(BufferedFileTest, LinebackThenBlanklineEmptiesTheLineJustRead) {
  BufferedFile file = BufferedFile::FromText("keep\r\ndrop me\r\nkeep too");
  std::string line;
  file.getline(line, 100, true);
  file.getline(line, 100, true);
  file.lineback();
  file.blankline();
  EXPECT_EQ(file.text(), "keep\r\n" + std::string(8, '\r') + "\nkeep too");
}

TEST(BufferedFileTest, RemovecharsClosesUpOnce) {
  BufferedFile file = BufferedFile::FromText("0123456789");
  file.setpos(2, 0);
  file.removechars(3);
  EXPECT_EQ(file.text(), "0156789");
  // The count is cut to the five characters left, and the position then stands at the end of the
  // content.
  file.removechars(100);
  EXPECT_EQ(file.text(), "01");
  EXPECT_EQ(file.getpos(), 2);
}

TEST(BufferedFileTest, ABufferAsWrittenKeepsBlankLinesAndTabs) {
  BufferedFile file(64, BufferedFile::Growth::kFixed, BufferedFile::LineBreaks::kAsWritten);
  file.putstring("ab\r\n\r\n\tc\r\n\t\t");
  file.putchar('\r');
  EXPECT_EQ(file.text(), "ab\r\n\r\n\tc\r\n\t\t\r");
  // The text does not fit as one run, which writes nothing, so putstring falls back to single
  // characters and the first four go in.
  BufferedFile small(4, BufferedFile::Growth::kFixed, BufferedFile::LineBreaks::kAsWritten);
  small.putstring("\r\n\r\nmore");  // a fixed buffer still takes only what fits
  EXPECT_EQ(small.text(), "\r\n\r\n");
}

TEST(BufferedFileTest, PutcharDropsBlankLinesAndTabsAfterALineEnd) {
  BufferedFile file(64);
  file.putstring("ab\r\n\r\n\tc\r\n\t\t");
  file.putchar('d');
  // The state after a line end lasts from one call to the next: the tabs before d were dropped,
  // while this one follows d and is kept.
  file.putstring(std::string("\tx"));
  EXPECT_EQ(file.text(), "ab\r\nc\r\nd\tx");
}

// Every text of up to six characters from a, CR, LF and tab, alone and behind a long text with
// line ends in it, written in two pieces by putstring into a fixed, a full and a growing buffer,
// ends as writing it with putchar does: content, position and room (setpos clamps to the room).
TEST(BufferedFileTest, PutstringKeepsPutcharsRules) {
  const char alphabet[] = {'a', '\r', '\n', '\t'};
  // Grows to 84 characters, past the 64 up to which putstring takes its way for short texts, so a
  // long piece goes through the runs instead.
  std::string longText;
  while (longText.size() < 80) longText += "line\r\n\r\n\tx\r\r\n\n";
  // The rooms make a text fit, run out or force growth; a growing buffer of size 0 also has to get
  // its first character in.
  struct Buffer {
    int size;
    BufferedFile::Growth growth;
    int start;  // where writing begins
  } buffers[] = {{64, BufferedFile::Growth::kFixed, 0},
                 {4, BufferedFile::Growth::kFixed, 1},
                 {1, BufferedFile::Growth::kGrowing, 0},
                 {0, BufferedFile::Growth::kGrowing, 0},
                 {256, BufferedFile::Growth::kFixed, 2}};
  for (int length = 0; length <= 6; ++length) {
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= 4;
    for (int n = 0; n < combinations; ++n) {
      std::string shortText;
      // The digits of n in base 4 pick the characters, lowest first: with length 3, n = 27 gives
      // 3, 2, 1, that is tab, LF, CR.
      for (int i = 0, rest = n; i < length; ++i, rest /= 4) shortText += alphabet[rest % 4];
      for (const std::string& text : {shortText, longText + shortText}) {
        std::vector<size_t> cuts;
        for (size_t cut = 0; cut <= shortText.size(); ++cut) cuts.push_back(text.size() - cut);
        // These cuts lie inside the long part and would be past the end of a short text. 0 leaves
        // the whole text to the second call, 5 splits a CR LF, and 41 falls between a CR LF and
        // the line feed to be dropped after it.
        if (text.size() > shortText.size()) cuts.insert(cuts.end(), {0, 5, 41});
        for (const Buffer& b : buffers) {
          for (size_t cut : cuts) {
            BufferedFile expected(b.size, b.growth);
            BufferedFile actual(b.size, b.growth);
            // The prefix ends in CR LF and setpos does not reset that state, so leading tabs and
            // line ends of the text are dropped even though writing starts further back.
            expected.putstring("x\r\n");
            actual.putstring("x\r\n");
            expected.setpos(b.start, 0);
            actual.setpos(b.start, 0);
            for (char c : text) expected.putchar(c);
            // The two pieces also go through the two overloads; the alphabet has no zero byte, so
            // c_str loses nothing.
            actual.putstring(text.substr(0, cut));
            actual.putstring(text.substr(cut).c_str());
            ASSERT_EQ(actual.text(), expected.text()) << n << " " << b.size << " " << cut;
            ASSERT_EQ(actual.getpos(), expected.getpos()) << n << " " << b.size << " " << cut;
            expected.setpos(1 << 20, 0);
            actual.setpos(1 << 20, 0);
            ASSERT_EQ(actual.getpos(), expected.getpos()) << n << " " << b.size << " " << cut;
          }
        }
      }
    }
  }
}

TEST(BufferedFileTest, PutcharIgnoresReadModeAndPositionMinusOne) {
  BufferedFile file = Written("ab");
  file.putchar('z');
  EXPECT_EQ(file.text(), "ab");
  file.setread(false);
  file.setpos(-1, 0);
  file.putchar('z');
  EXPECT_EQ(file.text(), "ab");
  // The cast selects the pointer overload, which ignores null; a string_view must not be made from
  // a null pointer.
  file.putstring(static_cast<const char*>(nullptr));
}

TEST(BufferedFileTest, FixedBufferDropsPastItsSize) {
  BufferedFile file(4);
  file.putstring("abcdef");
  EXPECT_EQ(file.size(), 4);
  EXPECT_EQ(file.text(), "abcd");
  EXPECT_EQ(file.data()[4], '\0');
}

TEST(BufferedFileTest, GrowingPipelineBufferKeepsEveryCharacter) {
  BufferedFile file(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  // Three more than twice the room, so the buffer has to double twice. The reads below look at the
  // first character past the original room and at the last one.
  const int total = kPipelineBufferSize * 2 + 3;
  for (int i = 0; i < total; ++i) file.putchar(static_cast<char>('a' + i % 26));
  ASSERT_EQ(file.size(), total);
  EXPECT_EQ(file.data()[total], '\0');
  file.setread(true);
  file.setpos(kPipelineBufferSize, 0);
  EXPECT_EQ(file.getchar(), 'a' + kPipelineBufferSize % 26);
  file.setpos(total - 1, 0);
  EXPECT_EQ(file.getchar(), 'a' + (total - 1) % 26);
  EXPECT_EQ(file.getchar(), kEndOfText);
}

// The room is laid down as writing reaches it: a write far past the content leaves zeros
// between, and the content is always followed by zeros.
TEST(BufferedFileTest, AWriteFarPastTheContentLeavesZerosBetween) {
  for (BufferedFile::Growth growth :
       {BufferedFile::Growth::kFixed, BufferedFile::Growth::kGrowing}) {
    // The gap is much wider than the 4096 zeros laid down ahead of writing, so the jump itself has
    // to fill it: 200000 - 2 = 199998 zeros.
    BufferedFile file(300000, growth);
    file.putstring("ab");
    file.setpos(200000, 0);
    file.putchar('x');
    file.putstring(std::string(100, 'y'));
    ASSERT_EQ(file.size(), 200101);
    EXPECT_EQ(file.text(), "ab" + std::string(199998, '\0') + "x" + std::string(100, 'y'));
    EXPECT_EQ(std::string(file.data() + file.size(), 4), std::string(4, '\0'));
  }
}

TEST(BufferedFileTest, PipelineBufferSizeForLeavesRoomBeyondTheExpectedText) {
  EXPECT_EQ(PipelineBufferSizeFor(0), kPipelineBufferSize);
  EXPECT_EQ(PipelineBufferSizeFor(1000), kPipelineBufferSize);
  EXPECT_EQ(PipelineBufferSizeFor(16 << 20), (16 << 20) + (2 << 20));
  // The sum is made in a wider type and then limited, so the largest int does not overflow.
  EXPECT_EQ(PipelineBufferSizeFor(INT_MAX), INT_MAX / 2);
}

TEST(BufferedFileTest, MovedFromBufferIsEmptyAndSafe) {
  BufferedFile source(8);
  source.putstring("abc");
  BufferedFile target = std::move(source);
  EXPECT_EQ(target.text(), "abc");
  EXPECT_FALSE(source.working());  // NOLINT(bugprone-use-after-move): the state is the point
  // The move leaves the source with no room and it does not grow, so this text is dropped.
  source.putstring("xyz");
  EXPECT_EQ(source.size(), 0);
}

TEST(BufferedFileTest, FlushWritesTheContentInWriteModeOnly) {
  TempWorkFolder folder;
  BufferedFile file(16);
  file.putstring("line\r\n\xFF");
  ASSERT_TRUE(file.flush("out.csv"));
  EXPECT_EQ(folder.Read("out.csv"), "line\r\n\xFF");
  // The folder does not exist, so the write fails; in read mode flush refuses before it creates a
  // file.
  EXPECT_FALSE(file.flush("missing/out.csv"));
  file.setread(true);
  EXPECT_FALSE(file.flush("other.csv"));
  EXPECT_FALSE(folder.Exists("other.csv"));
}

}  // namespace
}  // namespace korvex
