#include "route/raw_form.h"

#include "core/text.h"
#include "route/carried_command.h"
#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex {

void RawForm::Command(int id, const std::string* params) {
  WriteCommand(out_, id, params);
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
