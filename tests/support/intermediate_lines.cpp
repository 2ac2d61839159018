/*
 * Turns the tests' id-and-fields notation into intermediate text through the program's own
 * writers, and back through its own parameter reader. Intermediate and RawForm build on
 * EncodeLine, DecodeLines on DecodeLine. A carried line goes through a separate writer, since its
 * text may hold the separator.
 */
#include "support/intermediate_lines.h"

#include "core/stack.h"
#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex::testing {

void PrintTo(const Line& line, std::ostream* out) {
  *out << line.id << ':' << line.fields;
}

Line MetaRecord(int kind, const std::string& fields) {
  return {ids::kMetaRecord, fields.empty() ? FormatInt(kind) : FormatInt(kind) + ";" + fields};
}

Line Carried(const std::string& ns, const std::string& position, const std::string& text) {
  return {ids::kCarried, ns + ";" + position + ";" + text};
}

std::string EncodeLine(const Line& line) {
  BufferedFile out(64, BufferedFile::Growth::kGrowing);
  if (line.id == ids::kCarried) {
    // The namespace and the position hold no ";"; the text is one field, as it is.
    const size_t ns = line.fields.find(';');
    // Both separators must be there, as Carried puts them: "ns;12;a;b" has them at 2 and 5, which
    // gives "ns", "12" and "a;b".
    const size_t position = line.fields.find(';', ns + 1);
    WriteCarried(&out, line.fields.substr(0, ns), line.fields.substr(ns + 1, position - ns - 1),
                 line.fields.substr(position + 1));
  } else {
    WriteCommand(&out, line.id, line.fields.empty() ? nullptr : &line.fields);
  }
  return out.text();
}

std::string Intermediate(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += EncodeLine(line);
  return text;
}

std::unique_ptr<BufferedFile> RawForm(const std::vector<Line>& lines) {
  auto file = std::make_unique<BufferedFile>(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  file->putstring(Intermediate(lines));
  return file;
}

Line DecodeLine(const std::string& line) {
  Stack fields;
  GetParameters(line, &fields);
  Line decoded{ids::LineId(line), ""};
  // The separator depends on k and not on decoded.fields being empty, so an empty first field
  // keeps its place: "" and then "5" give ";5".
  for (int k = 0; !fields.IsEmpty(); ++k) {
    std::string field;
    fields.PopString(field, true, -1);
    decoded.fields += (k > 0 ? ";" : "") + field;
  }
  return decoded;
}

std::vector<Line> DecodeLines(const std::string& text) {
  std::vector<Line> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // Text after the last line end still counts as a line, but a final line end adds no empty one.
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(DecodeLine(text.substr(start, next - start)));
    start = next;
  }
  return lines;
}

}  // namespace korvex::testing
