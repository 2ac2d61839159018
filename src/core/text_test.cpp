/*
 * Exercises the text helpers mainly through tables: a test lists inputs with expected results and
 * a loop applies the same checks to each row. Helpers that edit their argument work on a copy of
 * the row, and those that need a file or a stack get a fresh one per row. Where a helper must
 * agree with the C library, the expectation is computed at run time with strtod, strtoll or
 * Format.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/buffered_file.h"
#include "core/stack.h"

namespace korvex {
namespace {

TEST(TextTest, AsciiLowerFoldsOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLower("AbZ[@\xC0\xFF"), "abz[@\xC0\xFF");
  EXPECT_EQ(AsciiLower('Q'), 'q');
}

TEST(TextTest, ComparingIgnoringCaseFoldsOnlyAsciiLetters) {
  struct Case {
    std::string_view a, b;
    bool same, starts;  // SameIgnoringCase(a, b), StartsWithIgnoringCase(a, b)
  } cases[] = {
      {"Track.FreeObj", "track.freeobj", true, true},
      {"SIGNAL1.bmp", "signal", false, true},
      {"sig", "signal", false, false},
      {"\xC0", "\xE0", false, false},  // letters beyond ASCII are not folded
      {"[", "{", false, false},        // nor what stands beside A to Z
      {"", "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
    EXPECT_EQ(SameIgnoringCase(c.a, c.b), c.same);
    EXPECT_EQ(SameIgnoringCase(c.b, c.a), c.same);
    EXPECT_EQ(StartsWithIgnoringCase(c.a, c.b), c.starts);
  }
}

// The ends of each range count, the bytes beside them and letters beyond ASCII do not.
TEST(TextTest, CharacterClassesAreAsciiOnly) {
  for (char c : std::string_view("09")) EXPECT_TRUE(IsDigit(c)) << c;
  for (char c : std::string_view("/:a\xB2")) EXPECT_FALSE(IsDigit(c)) << c;
  for (char c : std::string_view("azAZ")) EXPECT_TRUE(IsLetter(c)) << c;
  for (char c : std::string_view("@[`{0\xC0\xE0\xFF")) EXPECT_FALSE(IsLetter(c)) << c;
  for (char c : std::string_view(" \t")) EXPECT_TRUE(IsBlank(c)) << c;
  for (char c : std::string_view("\r\n\v\f\xA0")) EXPECT_FALSE(IsBlank(c)) << c;
}

TEST(TextTest, TrimKeepsInnerBlanksAnd0xFF) {
  // The 0xFF strings are written in two pieces because a hex escape takes every hex digit that
  // follows it, so the letters abc would otherwise become part of the escape.
  struct Case {
    std::string text, trimmed;
  } cases[] = {
      {" \t\r\n station name \r\n", "station name"},
      {"\xFF"
       "abc\xFF",
       "\xFF"
       "abc\xFF"},
      {" \r\n\t", ""},
      {"", ""},
  };
  for (Case c : cases) {
    EXPECT_EQ(Trimmed(c.text), c.trimmed);
    Trim(c.text);
    EXPECT_EQ(c.text, c.trimmed);
  }
}

TEST(TextTest, CropFloat) {
  // Cropping stops right after it removes the point: 10.0 loses its last 0 and then the point,
  // which leaves the zero of 10 alone. 100 has no point and stays untouched.
  struct Case {
    std::string text, cropped;
  } cases[] = {
      {"12.500000", "12.5"}, {"3.000000", "3"},      {"0.000000", "0"}, {"100", "100"},
      {".000", "."},         {"-2.750000", "-2.75"}, {"10.0", "10"},    {"", ""},
  };
  for (Case c : cases) {
    CropFloat(c.text);
    EXPECT_EQ(c.text, c.cropped);
  }
}

TEST(TextTest, IsNumber) {
  struct Case {
    std::string text;
    bool number;
    std::string after;
  } cases[] = {
      {"25", true, "25"},        {"2.5", true, "2.5"},  {"-25", true, "-25"},
      {".5", true, ".5"},        {"25.", true, "25."},  {" 42\r\n", true, "42"},
      {"2.5.1", false, "2.5.1"}, {".5.", false, ".5."}, {"1e5", false, "1e5"},
      {"- 5", false, "- 5"},     {"", false, ""},       {"+5", false, "+5"},
  };
  for (Case c : cases) {
    EXPECT_EQ(IsNumber(c.text), c.number) << c.text;
    EXPECT_EQ(c.text, c.after);
  }
}

TEST(TextTest, StringExists) {
  struct Case {
    std::string content, pattern;
    bool found;
    // 12 in the first row is the 5 characters before the bracket plus the 7 of the pattern. A
    // failed search has read to the end, so the position is then the content's length.
    int position;  // after the call
  } cases[] = {
      {"name [Train] rest", "[train]", true, 12},
      {"text..comment", ".comment", false, 13},  // the second point is not tried as a new start
      {"a.comment", ".comment", true, 9},
      {"\xFF.comment", ".comment", true, 9},  // 0xFF does not end the search
      {"nothing here", "[train]", false, 12},
  };
  for (const Case& c : cases) {
    BufferedFile file = BufferedFile::FromText(c.content);
    EXPECT_EQ(StringExists(c.pattern, &file), c.found) << c.content;
    EXPECT_EQ(file.getpos(), c.position) << c.content;
  }
}

TEST(TextTest, DecimalLengthIsTheLeadingDecimalNumber) {
  // An e counts only with digits behind it, so 2e and 2e+ both give 1. White space is not skipped
  // here and only one sign is taken, which is why " 5" and "+-1" give 0.
  struct Case {
    std::string_view text;
    size_t length;
  } cases[] = {
      {"25", 2},  {"-2.5;x", 4}, {"+.5", 3}, {"5.", 2}, {"1.5e3m", 5}, {"1E-3", 4}, {"2e", 1},
      {"2e+", 1}, {"0x1A", 1},   {".", 0},   {"-", 0},  {" 5", 0},     {"+-1", 0},  {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DecimalLength(c.text), c.length) << c.text;
}

TEST(TextTest, ShortestDecimalReadsBackExactly) {
  // The sum 6.8275 + 0.3 is not the double nearest 7.1275, so its text needs all 16 decimals; a
  // rounded 7.1275 would read back as another value.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {12.5, "12.5"},
      {3.0, "3"},
      {-0.25, "-0.25"},
      {6.8275 + 0.3, "7.1274999999999995"},
      {1e21, "1000000000000000000000"},
      {0.0001, "0.0001"},
      {HUGE_VAL, "inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortestDecimal(c.value), c.text);
}

TEST(TextTest, SiftParametersGivesPiecesInTextOrder) {
  // In the last row the 510 letters fill a piece; b finds it full and is dropped while the piece
  // is pushed, so the next piece starts at c. A separator closes a piece even when it is empty, so
  // ";" gives two.
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"1;2,abc", {"1", "2", "abc"}},
      {"", {""}},
      {";", {"", ""}},
      {std::string(510, 'a') + "bc;d", {std::string(510, 'a'), "c", "d"}},
  };
  for (const Case& c : cases) {
    Stack stack;
    SiftParameters(c.text, &stack);
    std::vector<std::string> pieces;
    while (!stack.IsEmpty()) {
      std::string piece;
      stack.PopString(piece, true, kMaxParameterPiece);
      pieces.push_back(piece);
    }
    EXPECT_EQ(pieces, c.pieces) << c.text.substr(0, 20);
  }
}

TEST(TextTest, NumberConversionsSaturate) {
  // The 20-digit number overflows even long long and saturates through the error from from_chars;
  // -3000000000 fits long long and is cut by the range check afterwards. Texts with leading blanks
  // or a plus take the strtoll path.
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {
      {"  -12abc", -12},        {"+7", 7},   {"x12", 0}, {"", 0}, {"99999999999999999999", INT_MAX},
      {"-3000000000", INT_MIN}, {"12.9", 12}};
  for (const IntCase& c : ints) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;

  EXPECT_DOUBLE_EQ(TextToDouble(" 3.25m"), 3.25);
  EXPECT_DOUBLE_EQ(TextToDouble("-.5"), -0.5);
  EXPECT_DOUBLE_EQ(TextToDouble("abc"), 0.0);

  // -2.9 gives -2 because the cast truncates toward zero. The out-of-range and NaN rows must be
  // caught before the cast, which is undefined for them.
  struct DoubleCase {
    double value;
    int result;
  } doubles[] = {{2.9, 2},         {-2.9, -2},        {1e12, INT_MAX},
                 {-1e12, INT_MIN}, {std::nan(""), 0}, {INFINITY, INT_MAX}};
  for (const DoubleCase& c : doubles) EXPECT_EQ(SaturatingInt(c.value), c.result) << c.value;
}

// The quick readers of plain decimal numbers give what the C library gives, and every other text
// still goes to it.
TEST(TextTest, NumberConversionsReadAsTheCLibraryDoes) {
  // Some rows sit on either side of a switch between readers: 123456789012345 has 15 digits and is
  // summed directly, 1234567890123456 has 16 and goes to from_chars, and 1e400 is out of range
  // there and goes on to strtod.
  const char* texts[] = {"3.8",
                         "-2.5;0",
                         "0012",
                         "-0",
                         "4.35e2",
                         "1e",
                         "1e+",
                         "7.",
                         ".",
                         "-",
                         "1e400",
                         "-1e400",
                         "1e-400",
                         "0x1A",
                         "-0x10",
                         " 5",
                         "+5",
                         "\t-9.75",
                         "inf",
                         "nan",
                         "12abc",
                         "-.5e-3",
                         "99999999999999999999",
                         "-3000000000",
                         "2147483647",
                         "-2147483648",
                         "0.1000000000000000055511151231257827",
                         "123456789012345",
                         "1234567890123456",
                         "42;7",
                         "-0;",
                         "25 ",
                         "9e",
                         "0X1f"};
  for (const char* text : texts) {
    const double expected = std::strtod(text, nullptr);
    const double actual = TextToDouble(text);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(actual)) << text;
    } else {
      // Bits are compared because == treats -0 and +0 as equal, and "-0" must keep its sign.
      EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << text;
    }
    const long long wide = std::strtoll(text, nullptr, 10);
    const int expectedInt = wide > INT_MAX   ? INT_MAX
                            : wide < INT_MIN ? INT_MIN
                                             : static_cast<int>(wide);
    EXPECT_EQ(TextToInt(text), expectedInt) << text;
  }
  // No number at all reads as +0, as the C standard has it (MinGW's strtod gives -0 here).
  EXPECT_EQ(TextToDouble("-."), 0.0);
  // The equality above also holds for -0, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(TextToDouble("-.")));
  EXPECT_EQ(TextToInt("-."), 0);
}

// A route's number is its leading decimal digits: the output never gets a value the simulator
// would not read from the same text (16 for "0x10", or an "inf" it cannot read at all).
TEST(TextTest, TextToFloatReadsOnlyDecimalDigits) {
  // 0x10 is cut to its leading 0 and inf to nothing before conversion, so both give 0. 1e400
  // becomes infinity as a double and -1e40 stays finite, but both lie beyond float and are clamped
  // to its limits.
  struct Case {
    const char* text;
    float value;
  } cases[] = {
      {"3.5", 3.5f},   {" -2.25m", -2.25f}, {"+5", 5},           {".5", 0.5f}, {"5.", 5},
      {"1e2", 100},    {"-.5e1", -5},       {"4e", 4},           {"4e+", 4},   {"12abc", 12},
      {"3.5.6", 3.5f}, {"0x10", 0},         {"-0x1A", 0},        {"0X1f", 0},  {"inf", 0},
      {"-inf", 0},     {"nan", 0},          {"Infinity", 0},     {"-", 0},     {".", 0},
      {"", 0},         {"1e400", FLT_MAX},  {"-1e40", -FLT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
}

TEST(TextTest, FormatIntAndFormatFloatWriteWhatPrintfWrites) {
  for (int value : {0, 7, -42, INT_MAX, INT_MIN}) EXPECT_EQ(FormatInt(value), Format("%d", value));
  // 0.0000005 and 0.0000015 lie about halfway between two six-decimal texts, where rounding
  // depends on the exact binary value; -0.0000001 must keep its minus as -0.000000.
  const double values[] = {0.0,   -0.0,  3.8f,        -2.5,    0.0000005, 0.0000015, -0.0000001,
                           1e30f, 1e-30, 123456.789f, 1.5e300, INFINITY,  -INFINITY, std::nan("")};
  for (double value : values) EXPECT_EQ(FormatFloat(value), Format("%f", value)) << value;
}

TEST(TextTest, FormatHasNoLengthLimit) {
  EXPECT_EQ(Format("%d;%f", -3, 2.5), "-3;2.500000");
  // Format measures the output with a first vsnprintf call and then sizes the string, so 5000
  // characters arrive whole.
  EXPECT_EQ(Format("%s", std::string(5000, 'x').c_str()).size(), 5000u);
  EXPECT_EQ(Format("%s", ""), "");
}

}  // namespace
}  // namespace korvex
