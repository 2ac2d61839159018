#include "transform/meta_records.h"

#include <initializer_list>
#include <string>

#include "core/text.h"
#include "route/command_table.h"
#include "route/intermediate.h"

namespace korvex {

namespace {

constexpr int kSignalDistanceKind = 0;
constexpr int kPathKind = 1;
constexpr int kStationLegKind = 3;

// A meta record of the given numbers, separated by ";".
void WriteMetaRecord(BufferedFile* out, std::initializer_list<int> numbers) {
  std::string fields;
  for (int number : numbers) {
    if (!fields.empty()) fields += ';';
    fields += FormatInt(number);
  }
  WriteCommand(out, kMetaRecord, &fields);
}

}  // namespace

void WriteSignalDistanceRecord(BufferedFile* out, int distance) {
  WriteMetaRecord(out, {kSignalDistanceKind, distance});
}

void WritePathRecord(BufferedFile* out, int starttrk, int alongtrk) {
  WriteMetaRecord(out, {kPathKind, starttrk, alongtrk});
}

void WriteStationLegRecord(BufferedFile* out, int departure, int nextposition, int duration) {
  WriteMetaRecord(out, {kStationLegKind, departure, nextposition, duration});
}

}  // namespace korvex
