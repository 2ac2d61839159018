#pragma once

namespace korvex {

class BufferedFile;

// The meta records of the clean intermediate form, each written directly before the line it
// describes: the first field is the kind, the others whole decimal numbers.

// Kind ids::kSignalDistanceRecord, before a counted signal: the distance to the next counted
// signal (0 for the last).
void WriteSignalDistanceRecord(BufferedFile* out, int distance);
// Kind ids::kPathRecord, before a switch point's position: a train on rail starttrk can continue
// along alongtrk.
void WritePathRecord(BufferedFile* out, int starttrk, int alongtrk);
// Kind ids::kStationLegRecord, before a station's position: its departure in seconds after
// midnight, the position of the next station and the running time to it in seconds.
void WriteStationLegRecord(BufferedFile* out, int departure, int nextposition, int duration);

}  // namespace korvex
