#pragma once

#include <string>
#include <string_view>

namespace korvex {

class BufferedFile;
class Stack;

// A to Z become a to z; every other byte stays (never the C library's locale-bound folding).
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string AsciiLower(std::string text);
// Whether a and b are the same text when A to Z count as a to z.
bool SameIgnoringCase(std::string_view a, std::string_view b);
// Whether text begins with prefix when A to Z count as a to z.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

// ASCII character classes, the same in every locale: 0 to 9; A to Z and a to z; a space or a tab.
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Removes leading and trailing line feeds, carriage returns, tabs and spaces (0xFF is a letter
// like any other and stays).
void Trim(std::string& text);
// The part of text that Trim keeps.
std::string_view Trimmed(std::string_view text);
// Shortens a formatted decimal number: 12.500000 -> 12.5, 3.000000 -> 3.
void CropFloat(std::string& text);
// Trims text in place, then tests for a plain decimal number (25, 2.5, -25, .5, 25.).
bool IsNumber(std::string& text);
// The length of the decimal number that text begins with: a sign, digits with a point (the
// digits on one side of it may be missing), and an exponent when digits follow its "e" (-2.5,
// .5e3, 5.); 0 when there are no digits.
size_t DecimalLength(std::string_view text);
// Searches file forward for pattern (given in lower case) without regard to letter case; true
// with the file positioned after the match.
bool StringExists(const std::string& pattern, BufferedFile* file);
// Splits a captured parameter text at every ";" and "," onto stack, first piece on top; a piece
// that reaches 510 characters is pushed at once (the character there is dropped).
void SiftParameters(const std::string& text, Stack* stack);
inline constexpr int kMaxParameterPiece = 510;

// The leading decimal integer (leading white space and a sign allowed; 0 when there is none),
// saturated at the int range.
int TextToInt(std::string_view text);
// The leading decimal number as atof reads it in the C locale; 0 when there is none.
double TextToDouble(std::string_view text);
// A number of a route command as the simulator reads it: the leading decimal number (after
// leading white space: a sign, digits with a point, an exponent), 0 when there is none. Only
// decimal digits count, so hexadecimal text is what its leading digits say ("0x1A" is 0) and
// "inf" or "nan" are no number; a number beyond the float range saturates at it.
float TextToFloat(std::string_view text);
// A float or double truncated toward zero, saturated at the int range; NaN gives 0.
int SaturatingInt(double value);
// printf into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The texts Format("%d", value) and Format("%f", value) give, without going through printf.
std::string FormatInt(int value);
std::string FormatFloat(double value);
// value in fixed notation with the fewest decimals that read back as value exactly (12.5, 3,
// 7.1274999999999995); infinity and NaN as Format("%f", value) writes them.
std::string ShortestDecimal(double value);

}  // namespace korvex
