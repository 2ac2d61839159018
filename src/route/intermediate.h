#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/buffered_file.h"
#include "core/stack.h"

namespace korvex {

// The intermediate form: one command per line, the command byte (id + 32), the fields, "\r\n".
// Each field is a length prefix and the field's text: one byte L + 32 for L up to 221, else the
// three bytes 31, L / 222 + 32, L % 222 + 32.
inline constexpr int kCommandByteOffset = 32;
inline constexpr int kMaxShortField = 221;
inline constexpr int kLongFieldMark = 31;
inline constexpr int kLongFieldBase = 222;
// The longest field text; longer ones are cut to it (RawForm reports the statements it cuts).
inline constexpr size_t kMaxFieldLength = 32767;
// Room for one line as the passes after the route reader read it: a line keeps its line end and
// holds at most 65,532 characters; a longer one comes in pieces.
inline constexpr int kIntermediateLineSize = 65534;

// Writes one line: the command byte, the fields made from text by WriteParameters, "\r\n".
// kNoMatch writes nothing; a null text writes a line without fields.
void WriteCommand(BufferedFile* file, int id, const std::string* text);
// Writes one line whose fields are the given texts as they are: neither trimmed nor cut at ";"
// or ",". A text longer than kMaxFieldLength is cut to it; a field holds no line end.
void WriteLineFields(BufferedFile* file, int id, std::initializer_list<std::string_view> fields);
// Trims text in place, cuts it at every ";" and ",", and writes each piece, trimmed, as one
// field. An empty text gives no fields; a text of blanks alone gives one empty field.
void WriteParameters(BufferedFile* file, std::string& text);

// The n-th field (n from 1) of a line read from the intermediate form, as the decimal number its
// text begins with; 0 when there is no such field or it is not a number.
float GetCmdParameter(const std::string& line, int n);
// The text of the n-th field in out; empty when there is no such field.
void GetCmdParameter_privatecall(const std::string& line, int n, std::string& out);
// Every field of the line, in order, pushed as texts with the first field on top. Decoding ends
// at the line end, or where the line ends early; a field that runs past the end of the line
// keeps what there is.
void GetParameters(const std::string& line, Stack* params);

}  // namespace korvex
