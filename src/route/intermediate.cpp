#include "route/intermediate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/text.h"
#include "route/command_table.h"

namespace korvex {
namespace {

int Byte(char c) {
  return static_cast<unsigned char>(c);
}

// Gathers what is written to a file and hands it on a block at a time: the file receives the
// same characters in the same order, with a call per block instead of one per piece.
class GatheredWriter {
 public:
  explicit GatheredWriter(BufferedFile* file) : file_(file) {}
  GatheredWriter(const GatheredWriter&) = delete;
  GatheredWriter& operator=(const GatheredWriter&) = delete;
  ~GatheredWriter() { Flush(); }

  void Put(char c) {
    if (used_ == block_.size()) Flush();
    block_[used_++] = c;
  }
  void Put(std::string_view text) {
    if (text.size() > block_.size() - used_) {
      Flush();
      if (text.size() > block_.size()) {
        file_->putstring(text);
        return;
      }
    }
    std::copy(text.begin(), text.end(), block_.begin() + static_cast<std::ptrdiff_t>(used_));
    used_ += text.size();
  }

 private:
  void Flush() {
    if (used_ > 0) file_->putstring(std::string_view(block_.data(), used_));
    used_ = 0;
  }

  static constexpr size_t kBlock = 256;
  BufferedFile* file_;
  std::array<char, kBlock> block_;
  size_t used_ = 0;
};

void WriteField(GatheredWriter& out, std::string_view text) {
  text = text.substr(0, kMaxFieldLength);
  const int length = static_cast<int>(text.size());
  if (length <= kMaxShortField) {
    out.Put(static_cast<char>(length + kCommandByteOffset));
  } else {
    out.Put(static_cast<char>(kLongFieldMark));
    out.Put(static_cast<char>(length / kLongFieldBase + kCommandByteOffset));
    out.Put(static_cast<char>(length % kLongFieldBase + kCommandByteOffset));
  }
  out.Put(text);
}

// The fields of an already trimmed text: each piece between ";" and ",", trimmed.
void WriteFields(GatheredWriter& out, std::string_view text) {
  size_t begin = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != ';' && text[at] != ',') continue;
    WriteField(out, Trimmed(text.substr(begin, at - begin)));
    begin = at + 1;
  }
  WriteField(out, Trimmed(text.substr(begin)));
}

// Walks the fields of one line of the intermediate form, after its command byte. Every reader
// of the form decodes through it.
class FieldReader {
 public:
  explicit FieldReader(const std::string& line) : line_(line) {}

  // The next field's text; false where decoding ends.
  bool Next(std::string_view& field) {
    if (at_ >= line_.size()) return false;
    const int first = Byte(line_[at_]);
    size_t length = 0;
    size_t text = 0;
    if (first == kLongFieldMark) {
      if (at_ + 2 >= line_.size()) return false;
      const int high = Byte(line_[at_ + 1]);
      const int low = Byte(line_[at_ + 2]);
      // No writer makes these bytes below 32: the line is damaged here.
      if (high < kCommandByteOffset || low < kCommandByteOffset) return false;
      length = static_cast<size_t>((high - kCommandByteOffset) * kLongFieldBase +
                                   (low - kCommandByteOffset));
      text = at_ + 3;
    } else {
      // The line end (CR, LF) or a NUL where a prefix is due; no prefix byte is below the mark.
      if (first < kLongFieldMark) return false;
      length = static_cast<size_t>(first - kCommandByteOffset);
      text = at_ + 1;
    }
    length = std::min(length, line_.size() - text);
    field = std::string_view(line_).substr(text, length);
    at_ = text + length;
    return true;
  }

 private:
  const std::string& line_;
  size_t at_ = 1;
};

// The text of the n-th field (n from 1) of the line; empty when there is no such field.
std::string_view FieldOf(const std::string& line, int n) {
  FieldReader reader(line);
  std::string_view field;
  for (int i = 1; reader.Next(field); ++i) {
    if (i == n) return field;
  }
  return {};
}

}  // namespace

void WriteCommand(BufferedFile* file, int id, const std::string* text) {
  if (id == kNoMatch) return;
  GatheredWriter out(file);
  out.Put(static_cast<char>(id + kCommandByteOffset));
  if (text != nullptr && !text->empty()) WriteFields(out, Trimmed(*text));
  out.Put("\r\n");
}

void WriteLineFields(BufferedFile* file, int id, std::initializer_list<std::string_view> fields) {
  GatheredWriter out(file);
  out.Put(static_cast<char>(id + kCommandByteOffset));
  for (std::string_view field : fields) WriteField(out, field);
  out.Put("\r\n");
}

void WriteParameters(BufferedFile* file, std::string& text) {
  if (text.empty()) return;
  Trim(text);
  GatheredWriter out(file);
  WriteFields(out, text);
}

void GetCmdParameter_privatecall(const std::string& line, int n, std::string& out) {
  out.assign(FieldOf(line, n));
}

float GetCmdParameter(const std::string& line, int n) {
  return TextToFloat(FieldOf(line, n));
}

void GetParameters(const std::string& line, Stack* params) {
  FieldReader reader(line);
  std::string_view field;
  if (params->IsEmpty()) {
    // Each field below the one before gives the order that pushing them all and inverting the
    // stack gives, without moving the entries.
    while (reader.Next(field)) params->PushE(field);
    return;
  }
  while (reader.Next(field)) params->Push(std::string(field));
  params->Invert();
}

}  // namespace korvex
