#pragma once

// Intermediate lines as tests write them: a command id from route/command_ids.h and the line's
// fields separated by ";" (empty for a line without fields), so that a form going in and one
// coming out read alike.

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/buffered_file.h"

namespace korvex::testing {

// A line without fields may be written {id}.
struct Line {
  Line(int lineId = 0, std::string lineFields = "")  // NOLINT: written {id} and {id, fields}
      : id(lineId), fields(std::move(lineFields)) {}

  int id;
  std::string fields;

  bool operator==(const Line&) const = default;
};

// "id:fields", as a failing expectation shows a line.
void PrintTo(const Line& line, std::ostream* out);

// A meta record of the given kind and further fields: {ids::kMetaRecord, "kind;fields"}.
Line MetaRecord(int kind, const std::string& fields);

// A carried command: {ids::kCarried, "ns;position;text"}; the text may hold ";" and ",".
Line Carried(const std::string& ns, const std::string& position, const std::string& text);

// The intermediate line itself, line end included.
std::string EncodeLine(const Line& line);
// The intermediate text of lines.
std::string Intermediate(const std::vector<Line>& lines);
// A raw form in write mode, as route reading hands it on.
std::unique_ptr<BufferedFile> RawForm(const std::vector<Line>& lines);

// One intermediate line in the notation (a line with one empty field reads as one without).
Line DecodeLine(const std::string& line);
// Every line of an intermediate text.
std::vector<Line> DecodeLines(const std::string& text);

}  // namespace korvex::testing
