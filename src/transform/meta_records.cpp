#include "transform/meta_records.h"

#include <string>

#include "core/text.h"
#include "route/command_table.h"
#include "route/intermediate.h"

namespace korvex {

namespace {

constexpr int kSignalDistanceKind = 0;
constexpr int kPathKind = 1;
constexpr int kStationLegKind = 3;

void WriteMetaRecord(BufferedFile* out, const std::string& fields) {
  WriteCommand(out, kMetaRecord, &fields);
}

}  // namespace

void WriteSignalDistanceRecord(BufferedFile* out, int distance) {
  WriteMetaRecord(out, Format("%d;%d", kSignalDistanceKind, distance));
}

void WritePathRecord(BufferedFile* out, int starttrk, int alongtrk) {
  WriteMetaRecord(out, Format("%d;%d;%d", kPathKind, starttrk, alongtrk));
}

void WriteStationLegRecord(BufferedFile* out, int departure, int nextposition, int duration) {
  WriteMetaRecord(out, Format("%d;%d;%d;%d", kStationLegKind, departure, nextposition, duration));
}

}  // namespace korvex
