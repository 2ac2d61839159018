/*
 * Writes and reads the lines that carry unmatched statements, and converts between section ids,
 * namespace names and With headers. WriteCarried lays down three fields that ReadCarried takes
 * back by number, so their order must change in both together. The id conversions share one table.
 */
#include "route/carried_command.h"

#include <array>

#include "core/text.h"
#include "route/command_ids.h"
#include "route/intermediate.h"
#include "route/statement_text.h"

namespace korvex {
namespace {

// Indexed by id minus kFirstSection: track, id 6, is entry 5. A name too few would still compile
// and leave an empty entry, which NamespaceSection would then match to an empty ns.
constexpr std::array<std::string_view, ids::kLastSection - ids::kFirstSection + 1>
    kSectionNamespaces = {"route", "train", "structure", "texture", "cycle", "track"};

constexpr std::string_view kWith = "with";

}  // namespace

void WriteCarried(BufferedFile* file, std::string_view ns, std::string_view position,
                  std::string_view text) {
  WriteLineFields(file, ids::kCarried, {ns, position, text});
}

CarriedCommand ReadCarried(const std::string& line) {
  CarriedCommand carried;
  GetCmdParameter_privatecall(line, 1, carried.ns);
  GetCmdParameter_privatecall(line, 2, carried.position);
  GetCmdParameter_privatecall(line, 3, carried.text);
  return carried;
}

std::string_view SectionNamespace(int section) {
  if (section < ids::kFirstSection || section > ids::kLastSection) return {};
  return kSectionNamespaces[static_cast<size_t>(section - ids::kFirstSection)];
}

int NamespaceSection(std::string_view ns) {
  for (int section = ids::kFirstSection; section <= ids::kLastSection; ++section) {
    if (SectionNamespace(section) == ns) return section;
  }
  return 0;
}

bool OpensNamespace(std::string_view text, std::string& ns) {
  text = Trimmed(text);
  // The size test keeps the index in range and refuses a bare "With"; the blank test refuses
  // "Without".
  if (text.size() <= kWith.size() || !IsBlank(text[kWith.size()])) return false;
  if (!StartsWithIgnoringCase(text, kWith)) return false;
  // The namespace is the header's first argument: "With Track ; a note" opens Track.
  const std::string_view argument = text.substr(kWith.size());
  ns = AsciiLower(std::string(Trimmed(argument.substr(0, argument.find(';')))));
  return true;
}

std::string WithHeader(std::string_view ns) {
  return "With " + std::string(ns);
}

}  // namespace korvex
