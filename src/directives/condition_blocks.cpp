/*
 * Tracks which text of a route is kept as At is given each $If, $Else and $EndIf in turn. Blocks
 * met in kept text go on a stack whose top says whether text is taken; those opened inside skipped
 * text are only counted, so their conditions are never evaluated. Faults go through one method,
 * which also sets a flag that nothing here clears.
 */
#include "directives/condition_blocks.h"

#include <optional>

#include "core/diagnostics.h"
#include "directives/expression_number.h"

namespace korvex {

void ConditionBlocks::At(SimulatorDirective directive, std::string_view condition,
                         const std::string& where) {
  if (Skipping()) {
    if (directive == SimulatorDirective::kIf) {
      ++skippedBlocks_;
      return;
    }
    // With the count at 0 the directive belongs to the innermost open block and goes on to the
    // switch, where an $Else can end the skipping.
    if (skippedBlocks_ > 0) {
      if (directive == SimulatorDirective::kEndIf) --skippedBlocks_;
      return;
    }
  }
  switch (directive) {
    case SimulatorDirective::kIf:
      If(condition, where);
      break;
    case SimulatorDirective::kElse:
      Else(where);
      break;
    case SimulatorDirective::kEndIf:
      EndIf(where);
      break;
    default:
      break;
  }
}

void ConditionBlocks::End() {
  for (const Block& block : blocks_) Fault("$If command without an $EndIf.", block.where);
}

void ConditionBlocks::If(std::string_view condition, const std::string& where) {
  const std::optional<double> value = ExpressionNumber(condition);
  if (!value) {
    Fault("$If command, the condition is not a number.",
          "\"" + std::string(condition) + "\", " + where);
    return;
  }
  blocks_.push_back({*value != 0, false, where});
}

void ConditionBlocks::Else(const std::string& where) {
  if (blocks_.empty()) {
    Fault("$Else command without an $If before it.", where);
    return;
  }
  Block& block = blocks_.back();
  if (block.elsed) {
    Fault("$Else command, a second $Else in one $If block.", where);
    // elsed stays set, so a third $Else also lands here and the text stays skipped until the
    // $EndIf.
    block.taking = false;
    return;
  }
  block.taking = !block.taking;
  block.elsed = true;
}

void ConditionBlocks::EndIf(const std::string& where) {
  if (blocks_.empty()) {
    Fault("$EndIf command without an $If before it.", where);
    return;
  }
  blocks_.pop_back();
}

void ConditionBlocks::Fault(const char* message, const std::string& detail) {
  ErrorMessage(message, detail);
  faulty_ = true;
}

}  // namespace korvex
