#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/buffered_file.h"
#include "core/pass_progress.h"

namespace korvex {

class ProgressSink;

// The texts a pass of the pre-pass reads, innermost last: its input, and the files that the
// simulator's $Include inserts into it, each read to its end before the text around it goes on.
class IncludeStack {
 public:
  // Begins with the pass's input, read from its start. name: the text as messages name it;
  // path: the route file as found on disk.
  IncludeStack(BufferedFile* input, std::string name, std::string path, ProgressSink* progress);

  // Begins reading an included file (path as found on disk, text without a byte order mark)
  // in the place of the text read so far; its track positions move by offset metres more than
  // those of the text around it.
  void Enter(const std::string& path, const std::string& text, double offset);
  // Ends the innermost included file, and the text around it goes on; false at the end of the
  // input, which stays.
  bool Leave();

  // Whether the file at path is being read: including it again would never end.
  bool Reading(const std::string& path) const;
  // The files included inside one another at this point.
  int depth() const { return static_cast<int>(texts_.size()) - 1; }

  BufferedFile* text() const { return texts_.back()->text; }
  const BufferedFile* input() const { return texts_.front()->text; }
  // Where the first expression of the text read begins: after a byte order mark.
  size_t start() const { return texts_.back()->start; }
  // The metres its track positions move by.
  double offset() const { return texts_.back()->offset; }
  // Its progress: the pass's for the input, none for an included file.
  PassProgress& bar() { return texts_.back()->bar; }

  // "line N of FILE" for position in the text read, for a message. Positions asked for go
  // forward, so that every line feed is counted once.
  std::string Where(size_t position);

 private:
  struct Text {
    Text(BufferedFile* read, std::string file, std::string found, double metres,
         ProgressSink* progress);

    std::unique_ptr<BufferedFile> owned;  // an included file's text
    BufferedFile* text;
    std::string name;
    std::string path;
    size_t start;
    double offset;
    PassProgress bar;
    size_t counted = 0;  // the line feeds before this position are counted
    int line = 1;        // the line at counted
  };

  std::vector<std::unique_ptr<Text>> texts_;
};

}  // namespace korvex
