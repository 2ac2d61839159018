#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/buffered_file.h"

namespace korvex {

// The line of the route text that each track position line of the raw form came from, in their
// order (line 1 first): what a message about a position tells a route author.
using PositionLines = std::vector<int>;

// The raw intermediate form as the route scans write it, with what a carried statement is written
// with: the With namespace the simulator reads the route's statements in at this point, and the
// last track position; and the lines its track positions came from.
class RawForm {
 public:
  // text: the route text that the scan reads.
  RawForm(BufferedFile* out, std::string_view text) : out_(out), text_(text) {}

  // The scan has come to offset of the text (offsets only grow): the lines written from here on
  // come from its line.
  void At(size_t offset);
  // The scan is done: the statements cut to the longest field of the intermediate form are
  // reported to the user in one message, by their lines and beginnings, and the lines of the
  // position lines written are handed over.
  PositionLines Finish();

  // Writes a line of command id with params (null: no fields; kNoMatch writes nothing). A track
  // position becomes the position, a section header the namespace, of the lines after it.
  void Command(int id, const std::string* params);
  // Carries a statement that no command matches, read in the current namespace.
  void Carry(std::string_view text);
  // Carries a statement that names its namespace itself; a With header opens its namespace for
  // the statements after it.
  void CarryNamed(std::string_view text);

  // Whether the statements are read in a namespace of the command table's sections, or in none
  // yet: only then does the table know what a statement that begins with "." is.
  bool InTableNamespace() const;

 private:
  // Writes a carried statement, noting where it begins when it is longer than the form holds.
  void WriteCarriedStatement(std::string_view ns, std::string_view text);

  BufferedFile* out_;
  std::string namespace_;
  std::string position_;
  std::string_view text_;
  size_t counted_ = 0;  // the line breaks before this offset are counted
  int line_ = 1;
  PositionLines positionlines_;
  std::vector<std::string> cut_;  // "line 3: <the statement's beginning>..." for each one cut
};

}  // namespace korvex
