/*
 * Writes the meta records: each public function puts the number of its kind first, and
 * WriteMetaRecord joins the numbers into the fields of one command line.
 */
#include "transform/meta_records.h"

#include <initializer_list>
#include <string>

#include "core/text.h"
#include "route/command_ids.h"
#include "route/intermediate.h"

namespace korvex {

namespace {

// A meta record of the given numbers, separated by ";".
void WriteMetaRecord(BufferedFile* out, std::initializer_list<int> numbers) {
  std::string fields;
  for (int number : numbers) {
    // The separator goes before each number but the first, so none is left at the end: 1, 0, 3
    // become "1;0;3".
    if (!fields.empty()) fields += ';';
    fields += FormatInt(number);
  }
  WriteCommand(out, ids::kMetaRecord, &fields);
}

}  // namespace

void WriteSignalDistanceRecord(BufferedFile* out, int distance) {
  WriteMetaRecord(out, {ids::kSignalDistanceRecord, distance});
}

void WritePathRecord(BufferedFile* out, int starttrk, int alongtrk) {
  WriteMetaRecord(out, {ids::kPathRecord, starttrk, alongtrk});
}

void WriteStationLegRecord(BufferedFile* out, int departure, int nextposition, int duration) {
  WriteMetaRecord(out, {ids::kStationLegRecord, departure, nextposition, duration});
}

}  // namespace korvex
