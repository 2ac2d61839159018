#pragma once

// Intermediate lines for the tests of this folder, written as "id:fields" with the fields
// separated by ";" (a line without fields is "id:"), so that a raw form going in and a clean form
// coming out read alike.

#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/stack.h"
#include "core/text.h"
#include "route/intermediate.h"

namespace korvex::testing {

// The intermediate line itself, line end included.
inline std::string EncodeLine(const std::string& notation) {
  const size_t colon = notation.find(':');
  const int id = TextToInt(notation.substr(0, colon));
  const std::string fields = notation.substr(colon + 1);
  BufferedFile out(64, BufferedFile::Growth::kGrowing);
  WriteCommand(&out, id, fields.empty() ? nullptr : &fields);
  return out.text();
}

// A raw form in write mode, as route reading hands it on.
inline std::unique_ptr<BufferedFile> RawForm(const std::vector<std::string>& lines) {
  auto file = std::make_unique<BufferedFile>(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  for (const std::string& line : lines) file->putstring(EncodeLine(line));
  return file;
}

// The notation of one intermediate line.
inline std::string DecodeLine(const std::string& line) {
  Stack fields;
  GetParameters(line, &fields);
  std::string notation = Format("%d:", static_cast<unsigned char>(line[0]) - kCommandByteOffset);
  for (int k = 0; !fields.IsEmpty(); ++k) {
    std::string field;
    fields.PopString(field, true, -1);
    notation += (k > 0 ? ";" : "") + field;
  }
  return notation;
}

// The notation of every line of a text.
inline std::vector<std::string> DecodeLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(DecodeLine(text.substr(start, next - start)));
    start = next;
  }
  return lines;
}

}  // namespace korvex::testing
