#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

// Where one bitmap of an engaged signal system stands. An exchange makes three moves through
// "tempswap.bmp": the system folder's file to the temporary name, the simulator folder's file into
// its place, the temporary file into the simulator folder. Giving the bitmaps back is the same
// exchange again. The two states of each direction are written before the first move and after
// the second, so that the state and which of the three names exist always tell what is left to do.
enum class BitmapState {
  kDefault,    // each bitmap under its own name, the simulator's in the simulator folder
  kEngage1,    // being exchanged: the system's bitmap is the temporary file, or is about to be
  kEngage2,    // the simulator's bitmap is in the system folder; the temporary file, while it
               // exists, goes to the simulator folder
  kExchanged,  // the system's bitmap in the simulator folder, the simulator's in the system folder
  kRestore1,   // being given back: the simulator's bitmap is the temporary file, or is about to be
  kRestore2,   // the system's bitmap is back in the system folder; the temporary file, while it
               // exists, goes back to the simulator folder
};

struct RecordedBitmap {
  std::string name;  // in the system folder
  std::string twin;  // its counterpart in the simulator folder, in the simulator's own spelling
  BitmapState state = BitmapState::kDefault;
  size_t at = 0;  // where the state word stands in the record's text
};

// The restore file: the engaged system's folder and each bitmap the exchange covers.
struct RestoreRecord {
  std::string folder;  // in the working folder
  std::vector<RecordedBitmap> bitmaps;
  // Written by an earlier Korvex: the folder's name alone, meaning every bitmap of it is
  // exchanged, or followed by the names of the bitmaps that are (those have no twin yet).
  bool earlier = false;
};

enum class RecordReading {
  kRead,
  kMalformed,  // not a record Korvex wrote
  kOutside,    // names a folder or file that is not a plain name (IsPlainName)
};

// Reads the text of a restore file of this Korvex or of an earlier one. For kOutside, offending
// is the first name that is not plain.
RecordReading ParseRestoreRecord(const std::string& text, RestoreRecord& record,
                                 std::string& offending);

// The text of the restore file, in this Korvex's format; sets each bitmap's `at`.
std::string RestoreRecordText(RestoreRecord& record);

// The word of a state as the record holds it: always kStateWordLength characters, so that it is
// changed in place.
inline constexpr size_t kStateWordLength = 9;
std::string_view StateWord(BitmapState state);

// A name that can only mean an entry of its folder and that a record line can hold: not empty,
// not "." or "..", without a separator ('/' or '\'), a tab or a line end.
bool IsPlainName(const std::string& name);

}  // namespace korvex
