#include "signals/bitmap_swap.h"

#include <algorithm>
#include <vector>

#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

namespace {

constexpr const char* kEngageFailed = "Could not engage custom signal bitmaps of system:";
constexpr const char* kRestoreNotWritten =
    "Could not write data for restoring signal system!\nYou'll have to swap the files back to "
    "normal manually.";
constexpr const char* kRestoreNotRead =
    "Could not read signal swap data.\r\nDefault signals must be restored manually.";
constexpr const char* kSystemRemoved =
    "Could not restore default signals.\r\nSwapped signal system seems to have been removed:";
constexpr const char* kNotExchanged =
    "Could not exchange these signal bitmaps; they were left where they were:";
constexpr const char* kNotRestored =
    "Could not restore these default signal bitmaps; \"sigswap.kvx\" is kept so that the next "
    "start tries again:";
constexpr const char* kStranded =
    "A signal bitmap could not be put back after a failed exchange. It is kept as "
    "\"tempswap.bmp\" in the working folder; move it back by hand before the next run:";

FileMover mover = nullptr;

bool Move(const std::string& from, const std::string& to) {
  return mover ? mover(from, to) : RenameFile(from, to);
}

bool StartsWithIgnoringCase(const std::string& name, const std::string& prefix) {
  return name.size() >= prefix.size() && AsciiLower(name.substr(0, prefix.size())) == prefix;
}

// A "signal..." or "relay..." file of a system folder whose simulator folder has a file of the
// same name; twin becomes that file's path, in the simulator's own spelling.
bool FindTwin(const std::string& systemfile, const std::string& entry, std::string& twin) {
  if (!StartsWithIgnoringCase(entry, "signal") && !StartsWithIgnoringCase(entry, "relay")) {
    return false;
  }
  if (!FileIsReadable(systemfile)) return false;
  twin = ResolvePath(JoinPath(global.bvefolder, entry));
  return FileIsReadable(twin);
}

enum class Outcome { kExchanged, kFailed, kStranded };

// Exchanges two files through tempswap.bmp. A move that fails undoes the moves made before it,
// so that both files are back under their own names (kFailed); kStranded when undoing failed too
// and the system folder's file is left as tempswap.bmp.
Outcome Exchange(const std::string& systemfile, const std::string& twin) {
  RemoveFile(kTempSwapFile);
  if (!Move(systemfile, kTempSwapFile)) return Outcome::kFailed;
  if (Move(twin, systemfile)) {
    if (Move(kTempSwapFile, twin)) return Outcome::kExchanged;
    if (!Move(systemfile, twin)) return Outcome::kStranded;
  }
  return Move(kTempSwapFile, systemfile) ? Outcome::kFailed : Outcome::kStranded;
}

struct ExchangeResult {
  std::vector<std::string> exchanged;  // names of the folder
  std::vector<std::string> failed;     // names that could not be exchanged or were not tried
  std::string stranded;                // the file whose content was left as tempswap.bmp
};

// Exchanges the bitmaps among entries (the listing of folder) with their twins, in listing order;
// only the names in `only` when it is not empty. After a stranded file no other is exchanged, so
// that the next exchange does not delete what tempswap.bmp holds.
ExchangeResult ExchangeFolder(const std::string& folder, const std::vector<std::string>& entries,
                              const std::vector<std::string>& only) {
  ExchangeResult result;
  for (const std::string& entry : entries) {
    if (!only.empty() && std::find(only.begin(), only.end(), entry) == only.end()) continue;
    std::string systemfile = JoinPath(folder, entry);
    std::string twin;
    if (!FindTwin(systemfile, entry, twin)) continue;
    Outcome outcome = result.stranded.empty() ? Exchange(systemfile, twin) : Outcome::kFailed;
    if (outcome == Outcome::kExchanged) {
      result.exchanged.push_back(entry);
      continue;
    }
    result.failed.push_back(entry);
    if (outcome == Outcome::kStranded) result.stranded = systemfile;
  }
  return result;
}

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : "\n") + name;
  return text;
}

// The restore file's text: the folder name alone when every bitmap of the folder is exchanged,
// else followed by the names that are.
std::string RestoreText(const std::string& folder, const std::vector<std::string>& names) {
  std::string text = folder;
  for (const std::string& name : names) text += "\n" + name;
  return text;
}

struct RestoreData {
  std::string folder;
  std::vector<std::string> names;  // empty: every bitmap of the folder
};

RestoreData ParseRestoreFile(const std::string& content) {
  RestoreData data;
  size_t start = 0;
  for (bool first = true; start <= content.size(); first = false) {
    size_t end = std::min(content.find('\n', start), content.size());
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      data.folder = line.substr(0, kMaxSigsysName);
    } else if (!line.empty()) {
      data.names.push_back(line);
    }
    start = end + 1;
  }
  return data;
}

// By its exact spelling: a user's "SIGSWAP.KVX" is not Korvex's.
bool RestoreFileExists() {
  std::vector<std::string> names = ListFolder(".");
  return std::find(names.begin(), names.end(), kRestoreFile) != names.end();
}

}  // namespace

void SetSignalFileMover(FileMover replacement) {
  mover = replacement;
}

void SwapSignalFiles() {
  RestoreDefaultSignals();
  std::vector<std::string> entries = ListFolder(sigsys.folder);
  if (RestoreFileExists() || entries.empty()) {
    ErrorMessage(kEngageFailed, sigsys.name);
    return;
  }
  ExchangeResult result = ExchangeFolder(sigsys.folder, entries, {});
  if (!result.failed.empty()) ErrorMessage(kNotExchanged, Lines(result.failed));
  if (!result.stranded.empty()) ErrorMessage(kStranded, result.stranded);
  if (result.exchanged.empty() && !result.failed.empty()) return;  // nothing is engaged

  std::vector<std::string> recorded;
  if (!result.failed.empty()) recorded = result.exchanged;
  if (!WriteWholeFile(kRestoreFile, RestoreText(sigsys.folder, recorded))) {
    ErrorMessage(kRestoreNotWritten, sigsys.folder);
  }
}

void RestoreDefaultSignals() {
  if (!RestoreFileExists()) return;
  std::string content;
  if (!ReadWholeFile(kRestoreFile, content)) {
    ErrorMessage(kRestoreNotRead);
    return;
  }
  RestoreData data = ParseRestoreFile(content);
  std::vector<std::string> entries = ListFolder(data.folder);
  if (entries.empty()) {
    ErrorMessage(kSystemRemoved, data.folder);
    return;
  }
  ExchangeResult result = ExchangeFolder(data.folder, entries, data.names);
  if (result.failed.empty()) {
    RemoveFile(kRestoreFile);
    return;
  }
  if (WriteWholeFile(kRestoreFile, RestoreText(data.folder, result.failed))) {
    ErrorMessage(kNotRestored, Lines(result.failed));
  } else {
    // The old record would exchange the restored bitmaps again.
    RemoveFile(kRestoreFile);
    ErrorMessage(kRestoreNotWritten, data.folder);
  }
  if (!result.stranded.empty()) ErrorMessage(kStranded, result.stranded);
}

}  // namespace korvex
