#pragma once

#include <string>
#include <string_view>

#include "core/buffered_file.h"

namespace korvex {

// The raw intermediate form as the route scans write it, with what a carried statement is written
// with: the With namespace the simulator reads the route's statements in at this point, and the
// last track position.
class RawForm {
 public:
  explicit RawForm(BufferedFile* out) : out_(out) {}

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
  BufferedFile* out_;
  std::string namespace_;
  std::string position_;
};

}  // namespace korvex
