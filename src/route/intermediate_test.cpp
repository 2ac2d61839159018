/*
 * Checks the line encoding from both ends: Encoded runs WriteCommand, and the tests either compare
 * its bytes with literal ones or hand the line to the readers and expect the fields back. Damaged
 * and cut lines are given as literals, to show where decoding ends.
 */
#include "route/intermediate.h"

#include <gtest/gtest.h>

#include <vector>

#include "route/command_ids.h"
#include "route/command_table.h"

namespace korvex {
namespace {

std::string Encoded(int id, const char* text) {
  BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  std::string parameters = text ? text : "";
  WriteCommand(&out, id, text ? &parameters : nullptr);
  return out.text();
}

// The fields of a line, first to last, as GetParameters hands them out.
std::vector<std::string> Fields(const std::string& line) {
  // The stack starts empty, so GetParameters takes its PushE branch, which leaves the first field
  // on top without an Invert.
  Stack stack;
  GetParameters(line, &stack);
  std::vector<std::string> fields;
  std::string field;
  // An empty field is a result of its own, so the stack and not the text tells the end.
  while (!stack.IsEmpty()) {
    stack.PopString(field, true, -1);
    fields.push_back(field);
  }
  return fields;
}

struct EncodingCase {
  int id;
  const char* text;  // null: a line without fields
  std::string bytes;
};

TEST(IntermediateTest, WritesCommandBytePrefixedFieldsAndLineEnd) {
  // kTrainRail gives '9' (25 + 32 = 57), and each field of one character gets '!' (1 + 32 = 33). A
  // space is the prefix of an empty field, so "a;" ends in one.
  const EncodingCase cases[] = {
      {ids::kPosition, "1000", " $1000\r\n"},
      {ids::kTrainRail, "1;2", "9!1!2\r\n"},
      {ids::kTrackSection, nullptr, "&\r\n"},
      {ids::kTrackRailStart, "", "[\r\n"},
      {ids::kMetaRecord, "1;0;3", "\x1e!1!0!3\r\n"},
      {kNoMatch, "1", ""},
      {ids::kTrackRailStart, " 1; 2 ,3\t", "[!1!2!3\r\n"},
      {ids::kTrackFreeObj, "a;", "x!a \r\n"},
      {ids::kRouteComment, " \t ", ". \r\n"},
      // Commas inside captured parameters split fields just as ";" does.
      {ids::kStructureFreeObj, "Tree.X, Bush.X", "W&Tree.X&Bush.X\r\n"},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(Encoded(c.id, c.text), c.bytes);
  }
}

TEST(IntermediateTest, LongFieldsTakeTheThreeBytePrefix) {
  // 221 + 32 = 253 still fits one byte. 500 is 2 * 222 + 56, so after the mark come 34 (0x22) and
  // 88 (0x58).
  struct {
    size_t length;
    std::string prefix;
  } const cases[] = {
      {221, "\xFD"},
      {222, "\x1F\x21\x20"},
      {500, "\x1F\x22\x58"},
  };
  for (const auto& c : cases) {
    const std::string field(c.length, 'f');
    EXPECT_EQ(Encoded(ids::kTrainFolder, field.c_str()), "8" + c.prefix + field + "\r\n")
        << c.length;
  }
}

TEST(IntermediateTest, ReadersFindEveryFieldAfterALongOne) {
  std::vector<size_t> lengths;
  // From length 96 on the prefix byte is 128 or more, negative where char is signed, and at 222
  // the long prefix takes over.
  for (size_t length = 96; length <= 222; ++length) lengths.push_back(length);
  lengths.push_back(500);
  lengths.push_back(kMaxFieldLength);
  for (size_t length : lengths) {
    SCOPED_TRACE(length);
    std::string first(length, 'x');
    first[0] = '7';
    const std::string line = Encoded(ids::kStructureRail, (first + ";2.5;x").c_str());
    EXPECT_EQ(Fields(line), (std::vector<std::string>{first, "2.5", "x"}));
    EXPECT_FLOAT_EQ(GetCmdParameter(line, 1), 7.0f);
    EXPECT_FLOAT_EQ(GetCmdParameter(line, 2), 2.5f);
    std::string text;
    GetCmdParameter_privatecall(line, 3, text);
    EXPECT_EQ(text, "x");
  }
}

TEST(IntermediateTest, GetCmdParameterGivesZeroWithoutSuchField) {
  EXPECT_FLOAT_EQ(GetCmdParameter(" $1000\r\n", 1), 1000.0f);
  EXPECT_FLOAT_EQ(GetCmdParameter(" $1000\r\n", 2), 0.0f);
  EXPECT_FLOAT_EQ(GetCmdParameter("Y!x\r\n", 1), 0.0f);
  // Starts filled to show that a missing field clears the text.
  std::string text = "stale";
  GetCmdParameter_privatecall(" $1000\r\n", 2, text);
  EXPECT_EQ(text, "");
}

TEST(IntermediateTest, GetParametersStopsWhereTheLineEnds) {
  // Decoding starts at index 1, behind the command byte, so an empty line ends at once. In
  // "9!1$2\r\n" the '$' (36) claims 4 characters where 3 are left, and the field becomes those 3.
  struct {
    std::string line;
    std::vector<std::string> fields;
  } const cases[] = {
      {"9!1!2\r\n", {"1", "2"}},
      {"9!1!2", {"1", "2"}},
      {"& \r\n", {""}},
      {"&\r\n", {}},
      {"", {}},
      // A field longer than what is left keeps the rest, line end included.
      {"9!1$2\r\n", {"1", "2\r\n"}},
      // A three-byte prefix cut short, or one with bytes no writer makes, ends the line.
      {"9!1\x1f!", {"1"}},
      {"9!1\x1f\r\n!", {"1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Fields(c.line), c.fields);
  }
}

TEST(IntermediateTest, FieldsAreCutToTheLongestFieldText) {
  // WriteField cuts the text before it works out the prefix, so the length read back is that of
  // the cut text.
  const std::string field(kMaxFieldLength + 10, 'f');
  EXPECT_EQ(Fields(Encoded(ids::kTrainFolder, field.c_str())),
            (std::vector<std::string>{field.substr(0, kMaxFieldLength)}));
}

}  // namespace
}  // namespace korvex
