#pragma once

#include <string>

namespace korvex {

// Room of the buffer every directive parameter is read into (at most 259 characters).
inline constexpr int kParameterLength = 260;

// The text a #div by zero yields.
inline constexpr const char* kDivisionByZeroText = "0";

// Evaluates the raw text of a directive parameter into out (at most len - 1 characters): plain
// characters are copied and every expression directive is replaced by its value. Returns 0, or 1
// when a look-up failed: its message was shown and out holds what came before that directive.
int ParseKvfParameter(std::string& out, std::string text, int len);

// A real number as the directive language writes it: "%f" without trailing zeros and point.
std::string FormatKvfReal(double value);

}  // namespace korvex
