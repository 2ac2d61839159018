#include "route/raw_form.h"

#include <algorithm>

#include "core/diagnostics.h"
#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex {
namespace {

// How much of a statement that was cut the message shows, and how many such statements it lists.
constexpr size_t kShownBeginning = 40;
constexpr size_t kListedCutStatements = 10;

}  // namespace

void RawForm::At(size_t offset) {
  offset = std::min(offset, text_.size());
  for (; counted_ < offset; ++counted_) {
    // A line feed ends a line, and so does a carriage return without one after it.
    const char c = text_[counted_];
    if (c == '\n' || (c == '\r' && (counted_ + 1 >= text_.size() || text_[counted_ + 1] != '\n'))) {
      ++line_;
    }
  }
}

void RawForm::Command(int id, const std::string* params) {
  WriteCommand(out_, id, params);
  if (id == ids::kPosition) positionlines_.push_back(line_);
  if (id == ids::kPosition && params != nullptr) {
    position_.assign(Trimmed(*params));
  } else if (id >= ids::kFirstSection && id <= ids::kLastSection) {
    namespace_.assign(SectionNamespace(id));
  }
}

void RawForm::Carry(std::string_view text) {
  WriteCarriedStatement(namespace_, text);
}

void RawForm::CarryNamed(std::string_view text) {
  WriteCarriedStatement({}, text);
  OpensNamespace(text, namespace_);
}

// The intermediate form holds a field of at most kMaxFieldLength characters, so a longer
// statement reaches the output route cut, which its author must learn.
void RawForm::WriteCarriedStatement(std::string_view ns, std::string_view text) {
  WriteCarried(out_, ns, position_, text);
  if (text.size() <= kMaxFieldLength) return;
  cut_.push_back(Format("line %d: ", line_) + std::string(text.substr(0, kShownBeginning)) + "...");
}

PositionLines RawForm::Finish() {
  if (!cut_.empty()) {
    ErrorMessage(Format("Statement too long, cut to %d characters in the output route:",
                        static_cast<int>(kMaxFieldLength)),
                 ListedDetail(cut_, kListedCutStatements));
  }
  return std::move(positionlines_);
}

bool RawForm::InTableNamespace() const {
  return namespace_.empty() || NamespaceSection(namespace_) != 0;
}

}  // namespace korvex
