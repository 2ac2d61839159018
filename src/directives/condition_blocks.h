#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "directives/simulator_directive.h"

namespace korvex {

// The simulator's $If/$Else/$EndIf blocks open at a point of a route, and whether the text
// there is kept. Blocks nest, may span lines and included files, and a second $Else ends the
// kept part. Faults are reported where they are met, with where their directive stands.
class ConditionBlocks {
 public:
  // At an $If, $Else or $EndIf, with the $If's condition (its $rnd and $sub carried out); where
  // names its file and line. A condition that is not a number is reported and the $If ignored,
  // as the simulator ignores it. While text is skipped only the nesting counts: an $If there
  // opens a block whose condition is not read.
  void At(SimulatorDirective directive, std::string_view condition, const std::string& where);

  // Whether the text at this point is skipped: it stands in the part of a block not taken.
  bool Skipping() const { return !blocks_.empty() && !blocks_.back().taking; }

  // At the end of the route: reports every block still open (the text after an open block's
  // part not taken is skipped to the end, as the simulator skips it).
  void End();

  // Whether a fault has been reported.
  bool faulty() const { return faulty_; }

 private:
  struct Block {
    bool taking;
    bool elsed;         // its $Else has been met
    std::string where;  // of its $If
  };

  void If(std::string_view condition, const std::string& where);
  void Else(const std::string& where);
  void EndIf(const std::string& where);
  void Fault(const char* message, const std::string& detail);

  std::vector<Block> blocks_;
  int skippedBlocks_ = 0;  // blocks opened inside the text being skipped
  bool faulty_ = false;
};

}  // namespace korvex
