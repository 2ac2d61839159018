#include "signals/bitmap_exchange.h"

#include <algorithm>

#include "core/settings.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/synced_file.h"

namespace korvex {

// One way of the exchange: the settled state it leaves, the states of its two halves, the settled
// state it ends in.
struct BitmapExchange::Direction {
  BitmapState from, first, second, to;
};

namespace {

constexpr BitmapExchange::Direction kEngage = {BitmapState::kDefault, BitmapState::kEngage1,
                                               BitmapState::kEngage2, BitmapState::kExchanged};
constexpr BitmapExchange::Direction kRestore = {BitmapState::kExchanged, BitmapState::kRestore1,
                                                BitmapState::kRestore2, BitmapState::kDefault};

bool IsHalfWay(BitmapState state) {
  return state != BitmapState::kDefault && state != BitmapState::kExchanged;
}

// The way a bitmap goes next: on along the exchange it is in the middle of, else towards target.
const BitmapExchange::Direction& NextDirection(BitmapState state, BitmapState target) {
  if (state == BitmapState::kEngage1 || state == BitmapState::kEngage2) return kEngage;
  if (state == BitmapState::kRestore1 || state == BitmapState::kRestore2) return kRestore;
  return target == BitmapState::kExchanged ? kEngage : kRestore;
}

}  // namespace

ExchangeResult BitmapExchange::BringAll(std::vector<RecordedBitmap>& bitmaps, BitmapState target) {
  ExchangeResult result;
  if (std::none_of(bitmaps.begin(), bitmaps.end(),
                   [](const RecordedBitmap& bitmap) { return IsHalfWay(bitmap.state); })) {
    RemoveFile(kTempSwapFile);
  }
  // A bitmap half-way holds the temporary name, which every other exchange needs.
  std::vector<RecordedBitmap*> order;
  for (RecordedBitmap& bitmap : bitmaps) {
    if (IsHalfWay(bitmap.state)) order.push_back(&bitmap);
  }
  for (RecordedBitmap& bitmap : bitmaps) {
    if (!IsHalfWay(bitmap.state)) order.push_back(&bitmap);
  }
  for (RecordedBitmap* bitmap : order) {
    if (bitmap->state == target) continue;
    bool stopped = result.recordFailed || !result.stranded.empty();
    Outcome outcome = stopped ? Outcome::kFailed : Bring(*bitmap, target);
    if (outcome == Outcome::kDone) continue;
    result.failed.push_back(bitmap->name);
    if (outcome == Outcome::kStranded) result.stranded = SystemFile(*bitmap);
    if (outcome == Outcome::kRecordFailed) result.recordFailed = true;
  }
  return result;
}

BitmapExchange::Outcome BitmapExchange::Bring(RecordedBitmap& bitmap, BitmapState target) {
  // At most two exchanges: finishing one that went the other way, then this one.
  while (bitmap.state != target) {
    Outcome outcome = Exchange(bitmap, NextDirection(bitmap.state, target));
    if (outcome != Outcome::kDone) return outcome;
  }
  return Outcome::kDone;
}

// From direction.from or either half of it on to direction.to. Which names exist tells how far a
// half went: the first half has made its first move when the temporary file exists, and its
// second when the system file exists and the simulator file does not.
BitmapExchange::Outcome BitmapExchange::Exchange(RecordedBitmap& bitmap,
                                                 const Direction& direction) {
  const std::string system = SystemFile(bitmap);
  const std::string simulator = SimulatorFile(bitmap);
  if (bitmap.state == direction.first && !PathExists(kTempSwapFile)) {
    if (!Mark(bitmap, direction.from)) return Outcome::kRecordFailed;
  }
  if (bitmap.state == direction.from) {
    // A temporary file that no record names is left for the user to look at.
    if (PathExists(kTempSwapFile)) return Outcome::kFailed;
    if (!Mark(bitmap, direction.first)) return Outcome::kRecordFailed;
    if (!RenameFile(system, kTempSwapFile)) {
      return Mark(bitmap, direction.from) ? Outcome::kFailed : Outcome::kRecordFailed;
    }
  }
  if (bitmap.state == direction.first) {
    bool secondMoveMade = PathExists(system) && !PathExists(simulator);
    if (!secondMoveMade && !RenameFile(simulator, system)) return UndoFirstMove(bitmap, direction);
    if (!Mark(bitmap, direction.second)) return Outcome::kRecordFailed;
  }
  if (PathExists(kTempSwapFile) && !RenameFile(kTempSwapFile, simulator)) {
    return UndoSecondMove(bitmap, direction);
  }
  return Mark(bitmap, direction.to) ? Outcome::kDone : Outcome::kRecordFailed;
}

BitmapExchange::Outcome BitmapExchange::UndoFirstMove(RecordedBitmap& bitmap,
                                                      const Direction& direction) {
  if (!RenameFile(kTempSwapFile, SystemFile(bitmap))) return Outcome::kStranded;
  return Mark(bitmap, direction.from) ? Outcome::kFailed : Outcome::kRecordFailed;
}

BitmapExchange::Outcome BitmapExchange::UndoSecondMove(RecordedBitmap& bitmap,
                                                       const Direction& direction) {
  // The first half's state also holds once the second move is undone.
  if (!Mark(bitmap, direction.first)) return Outcome::kRecordFailed;
  if (!RenameFile(SystemFile(bitmap), SimulatorFile(bitmap))) return Outcome::kStranded;
  return UndoFirstMove(bitmap, direction);
}

bool BitmapExchange::Mark(RecordedBitmap& bitmap, BitmapState state) {
  bitmap.state = state;
  return journal_.Overwrite(bitmap.at, StateWord(state)) || !strict_;
}

std::string BitmapExchange::SystemFile(const RecordedBitmap& bitmap) const {
  return JoinPath(folder_, bitmap.name);
}

std::string BitmapExchange::SimulatorFile(const RecordedBitmap& bitmap) const {
  return JoinPath(global.bvefolder, bitmap.twin);
}

}  // namespace korvex
