#pragma once

#include <string>
#include <string_view>

#include "core/buffered_file.h"

namespace korvex {

// A statement of the route that no command of the table matches is carried into the output
// unchanged, as an intermediate line of ids::kCarried with three fields:
//   1. the With namespace the simulator reads it in, in lower case ("track", "options",
//      "signal(3)"...); empty when the statement names its namespace itself or is a With header;
//   2. the track position before it, as the route wrote it (empty before the first): for a reader
//      to show, since the line's place among the others is what places it;
//   3. its text verbatim, in the CSV syntax (an RW statement in its CSV form). It may hold ";" and
//      ",", and no number is ever taken out of it. A text past kMaxFieldLength is cut to it, which
//      the route reader reports (RawForm::Finish).
struct CarriedCommand {
  std::string ns;
  std::string position;
  std::string text;
};

void WriteCarried(BufferedFile* file, std::string_view ns, std::string_view position,
                  std::string_view text);
// The fields of a carried line read from the intermediate form (empty where it has fewer).
CarriedCommand ReadCarried(const std::string& line);

// The namespaces of the sections ids::kFirstSection..ids::kLastSection: "route", "train",
// "structure", "texture", "cycle", "track".
std::string_view SectionNamespace(int section);
// The section whose namespace ns is (in lower case); 0 for any other namespace.
int NamespaceSection(std::string_view ns);

// Whether text is a With header ("With Options"); if so ns receives the namespace it opens: its
// first argument, in lower case and without the blanks around it.
bool OpensNamespace(std::string_view text, std::string& ns);
// The With header that opens ns.
std::string WithHeader(std::string_view ns);

}  // namespace korvex
