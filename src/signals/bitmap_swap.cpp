#include "signals/bitmap_swap.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/synced_file.h"
#include "signals/bitmap_exchange.h"
#include "signals/restore_record.h"

namespace korvex {

namespace {

constexpr const char* kEngageFailed = "Could not engage custom signal bitmaps of system:";
constexpr const char* kRestoreNotWritten =
    "Could not write data for restoring signal system, so its signal bitmaps were left where they "
    "were and the simulator is not started:";
constexpr const char* kRestoreNotRead =
    "Could not read signal swap data.\r\nDefault signals must be restored manually.";
constexpr const char* kRecordOutside =
    "The signal swap data \"sigswap.kvx\" names something outside the signal system's folder, so "
    "nothing is restored and the file is left as it is for you to check:";
constexpr const char* kSystemRemoved =
    "Could not restore default signals.\r\nSwapped signal system seems to have been removed:";
constexpr const char* kNotExchanged =
    "Could not exchange these signal bitmaps; they were left where they were:";
constexpr const char* kNotRestored =
    "Could not restore these default signal bitmaps; \"sigswap.kvx\" is kept so that the next "
    "start tries again:";
constexpr const char* kStranded =
    "A signal bitmap could not be put back after a failed exchange. It is kept as "
    "\"tempswap.bmp\" in the working folder, and \"sigswap.kvx\" records it, so that the next "
    "start puts it back:";

// A "signal..." or "relay..." file of a system folder whose simulator folder has a file of the
// same name; twin becomes that file's name, in the simulator's own spelling. Names that a record
// could not hold are never exchanged.
bool FindTwin(const std::string& folder, const std::string& entry, std::string& twin) {
  if (!StartsWithIgnoringCase(entry, "signal") && !StartsWithIgnoringCase(entry, "relay")) {
    return false;
  }
  if (!IsPlainName(entry) || !FileIsReadable(JoinPath(folder, entry))) return false;
  std::string path = ResolvePath(JoinPath(global.bvefolder, entry));
  twin = NameOfPath(path);
  return IsPlainName(twin) && FileIsReadable(path);
}

// The bitmaps of the folder's listing that are exchanged, in the listing's order, all in state;
// only those named in `only` when it is not empty.
std::vector<RecordedBitmap> ExchangedBitmaps(const std::string& folder,
                                             const std::vector<std::string>& entries,
                                             const std::vector<std::string>& only,
                                             BitmapState state) {
  std::vector<RecordedBitmap> bitmaps;
  for (const std::string& entry : entries) {
    if (!only.empty() && std::find(only.begin(), only.end(), entry) == only.end()) continue;
    std::string twin;
    if (FindTwin(folder, entry, twin)) bitmaps.push_back({entry, twin, state});
  }
  return bitmaps;
}

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "\n") + name;
  return text;
}

// By its exact spelling: a user's "SIGSWAP.KVX" is not Korvex's.
bool RestoreFileExists() {
  std::vector<std::string> names = ListFolder(".");
  return std::find(names.begin(), names.end(), kRestoreFile) != names.end();
}

// The names of the bitmaps that are not under their own names.
std::vector<std::string> ExchangedNames(const std::vector<RecordedBitmap>& bitmaps) {
  std::vector<std::string> names;
  for (const RecordedBitmap& bitmap : bitmaps) {
    if (bitmap.state != BitmapState::kDefault) names.push_back(bitmap.name);
  }
  return names;
}

// Reads the restore record, reporting one that cannot be followed. An earlier Korvex's record is
// given its bitmaps from the folder's listing.
bool ReadRestoreRecord(RestoreRecord& record) {
  std::string content;
  if (!ReadWholeFile(kRestoreFile, content)) {
    ErrorMessage(kRestoreNotRead);
    return false;
  }
  std::string offending;
  switch (ParseRestoreRecord(content, record, offending)) {
    case RecordReading::kMalformed:
      ErrorMessage(kRestoreNotRead);
      return false;
    case RecordReading::kOutside:
      ErrorMessage(kRecordOutside, offending);
      return false;
    case RecordReading::kRead:
      break;
  }
  std::vector<std::string> entries = ListFolder(record.folder);
  if (entries.empty()) {
    ErrorMessage(kSystemRemoved, record.folder);
    return false;
  }
  if (record.earlier) {
    record.bitmaps = ExchangedBitmaps(record.folder, entries, ExchangedNames(record.bitmaps),
                                      BitmapState::kExchanged);
  }
  return true;
}

// After the record could not be kept up to date: every bitmap back under its own name, then the
// record goes. What cannot be put back keeps the record, which is written where it still can be.
void UndoWithoutRecord(BitmapExchange& exchange, std::vector<RecordedBitmap>& bitmaps) {
  exchange.KeepGoingWithoutRecord();
  ExchangeResult undone = exchange.BringAll(bitmaps, BitmapState::kDefault);
  if (undone.failed.empty()) {
    RemoveFile(kRestoreFile);
  } else {
    ErrorMessage(kNotRestored, Lines(undone.failed));
  }
  if (!undone.stranded.empty()) ErrorMessage(kStranded, undone.stranded);
}

}  // namespace

bool SwapSignalFiles() {
  RestoreDefaultSignals();
  std::vector<std::string> entries = ListFolder(sigsys.folder);
  if (RestoreFileExists() || entries.empty() || !IsPlainName(sigsys.folder)) {
    ErrorMessage(kEngageFailed, sigsys.name);
    return true;
  }
  RestoreRecord record{sigsys.folder,
                       ExchangedBitmaps(sigsys.folder, entries, {}, BitmapState::kDefault)};
  SyncedFile journal;
  if (!journal.Create(kRestoreFile, RestoreRecordText(record))) {
    ErrorMessage(kRestoreNotWritten, sigsys.folder);
    return false;
  }
  BitmapExchange exchange(sigsys.folder, journal);
  ExchangeResult result = exchange.BringAll(record.bitmaps, BitmapState::kExchanged);
  if (result.recordFailed) {
    ErrorMessage(kRestoreNotWritten, sigsys.folder);
    UndoWithoutRecord(exchange, record.bitmaps);
    return false;
  }
  if (!result.failed.empty()) ErrorMessage(kNotExchanged, Lines(result.failed));
  if (!result.stranded.empty()) ErrorMessage(kStranded, result.stranded);
  // When every exchange failed, nothing is engaged.
  if (ExchangedNames(record.bitmaps).empty() && !result.failed.empty()) RemoveFile(kRestoreFile);
  return true;
}

void RestoreDefaultSignals() {
  if (!RestoreFileExists()) return;
  RestoreRecord record;
  if (!ReadRestoreRecord(record)) return;
  SyncedFile journal;
  // An earlier Korvex's record is first written anew with every bitmap's state.
  bool opened = record.earlier ? journal.Create(kRestoreFile, RestoreRecordText(record))
                               : journal.Open(kRestoreFile);
  if (!opened) {
    ErrorMessage(kNotRestored, Lines(ExchangedNames(record.bitmaps)));
    return;
  }
  BitmapExchange exchange(record.folder, journal);
  ExchangeResult result = exchange.BringAll(record.bitmaps, BitmapState::kDefault);
  if (result.failed.empty()) {
    RemoveFile(kRestoreFile);
    return;
  }
  ErrorMessage(kNotRestored, Lines(result.failed));
  if (!result.stranded.empty()) ErrorMessage(kStranded, result.stranded);
}

}  // namespace korvex
