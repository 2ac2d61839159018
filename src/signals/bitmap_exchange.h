#pragma once

#include <string>
#include <vector>

#include "signals/restore_record.h"

namespace korvex {

class SyncedFile;

// Korvex's temporary name for a bitmap during an exchange, in the working folder, created and
// deleted by its exact spelling.
inline constexpr const char* kTempSwapFile = "tempswap.bmp";

// What bringing the bitmaps of a record to a state achieved.
struct ExchangeResult {
  std::vector<std::string> failed;  // names that are not in the state asked for
  std::string stranded;       // the system file whose bitmap was left as the temporary file, or ""
  bool recordFailed = false;  // a state word could not be written, and the moves stopped there
};

// Moves the bitmaps of a signal-system folder and their twins in the simulator folder
// (global.bvefolder) through the temporary file, and writes every step into the restore record:
// the state word goes to the disk before the moves it announces and after the one that ends its
// half, so that after a kill at any moment the record and the names that exist tell what is left.
class BitmapExchange {
 public:
  // journal is the restore file holding the bitmaps' state words, open for changes in place.
  BitmapExchange(const std::string& folder, SyncedFile& journal)
      : folder_(folder), journal_(journal) {}

  // Brings every bitmap to target, kExchanged or kDefault. A half-done exchange is finished first
  // (and then reversed when it went the other way), the others follow in the record's order. A
  // move that fails undoes that bitmap's moves, and the others are still tried; one that cannot be
  // undone leaves the bitmap as the temporary file and stops the rest. "tempswap.bmp" is deleted
  // beforehand only when no bitmap is half-way (it is then no bitmap's). Each state word that is
  // written is synced; the first that cannot be written stops everything (recordFailed), and the
  // record still tells the truth then, one step behind.
  ExchangeResult BringAll(std::vector<RecordedBitmap>& bitmaps, BitmapState target);

  // For undoing after recordFailed: the state words are still written where possible, but one that
  // cannot be written no longer stops the moves.
  void KeepGoingWithoutRecord() { strict_ = false; }

  // A way of the exchange (engaging or giving back), defined beside the moves.
  struct Direction;

 private:
  enum class Outcome { kDone, kFailed, kStranded, kRecordFailed };

  Outcome Bring(RecordedBitmap& bitmap, BitmapState target);
  Outcome Exchange(RecordedBitmap& bitmap, const Direction& direction);
  Outcome UndoFirstMove(RecordedBitmap& bitmap, const Direction& direction);
  Outcome UndoSecondMove(RecordedBitmap& bitmap, const Direction& direction);
  bool Mark(RecordedBitmap& bitmap, BitmapState state);
  std::string SystemFile(const RecordedBitmap& bitmap) const;
  std::string SimulatorFile(const RecordedBitmap& bitmap) const;

  std::string folder_;
  SyncedFile& journal_;
  bool strict_ = true;
};

}  // namespace korvex
