#include "route/raw_form.h"

#include <algorithm>

#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex {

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
  WriteCarried(out_, namespace_, position_, text);
}

void RawForm::CarryNamed(std::string_view text) {
  WriteCarried(out_, {}, position_, text);
  OpensNamespace(text, namespace_);
}

bool RawForm::InTableNamespace() const {
  return namespace_.empty() || NamespaceSection(namespace_) != 0;
}

}  // namespace korvex
