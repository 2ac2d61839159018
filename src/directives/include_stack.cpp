/*
 * Keeps the texts being read on a stack, the pass's input at the bottom and the innermost included
 * file on top. Enter pushes a text and Leave pops it, and the text around it resumes where its own
 * buffer stood. A path stays on the stack as long as its file is open, which lets Reading find a
 * cycle.
 */
#include "directives/include_stack.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/byte_order_mark.h"
#include "core/text.h"

namespace korvex {

IncludeStack::Text::Text(BufferedFile* read, std::string file, std::string found, double metres,
                         ProgressSink* progress)
    : text(read),
      name(std::move(file)),
      path(std::move(found)),
      start(ByteOrderMarkLength(read->view())),
      offset(metres),
      bar(progress, read->size()) {
  text->setpos(0, 0);
}

IncludeStack::IncludeStack(BufferedFile* input, std::string name, std::string path,
                           ProgressSink* progress) {
  texts_.push_back(std::make_unique<Text>(input, std::move(name), std::move(path), 0, progress));
}

void IncludeStack::Enter(const std::string& path, const std::string& text, double offset) {
  auto read = std::make_unique<BufferedFile>(BufferedFile::FromText(text));
  // Offsets add up: a file entered with 50 inside one shifted by 100 moves by 150.
  auto entered = std::make_unique<Text>(read.get(), path, path, this->offset() + offset, nullptr);
  entered->owned = std::move(read);
  // Nothing to report to: no position of an included file needs another look.
  entered->bar.Update(0);
  texts_.push_back(std::move(entered));
}

bool IncludeStack::Leave() {
  // The input is not popped, because the accessors need at least one text.
  if (texts_.size() == 1) return false;
  texts_.pop_back();
  return true;
}

bool IncludeStack::Reading(const std::string& path) const {
  return std::any_of(texts_.begin(), texts_.end(),
                     [&path](const std::unique_ptr<Text>& read) { return read->path == path; });
}

std::string IncludeStack::Where(size_t position) {
  Text& read = *texts_.back();
  // A position at or before the last one counted gets the line already reached.
  if (position > read.counted) {
    const char* data = read.text->data();
    read.line += static_cast<int>(std::count(data + read.counted, data + position, '\n'));
    read.counted = position;
  }
  return Format("line %d of %s", read.line, read.name.c_str());
}

}  // namespace korvex
