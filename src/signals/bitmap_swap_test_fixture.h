#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "signals/bitmap_exchange.h"
#include "signals/restore_record.h"
#include "signals/signals_test_fixture.h"

namespace korvex {

using Files = std::map<std::string, std::string>;

// A system folder "Sys" with two bitmaps that have twins in the simulator folder "bve" (one
// spelled otherwise there), one without a twin and two other files; before and engaged are the
// working folder's files without and with the system engaged.
class BitmapSwapFixture : public SignalsTest {
 protected:
  BitmapSwapFixture() {
    work.Write("Sys/Signal3.bmp", "custom signal3");
    work.Write("Sys/relay.bmp", "custom relay");
    work.Write("Sys/signal9.bmp", "custom signal9");  // no twin in the simulator folder
    work.Write("Sys/sigsys.txt", "Sys name\r\n");
    work.Write("Sys/readme.txt", "custom readme");
    work.Write("bve/signal3.bmp", "default signal3");
    work.Write("bve/relay.bmp", "default relay");
    work.Write("bve/readme.txt", "default readme");
    sigsys.name = "Sys name";
    sigsys.folder = "Sys";
    before = Snapshot();
    engaged = before;
    std::swap(engaged["Sys/Signal3.bmp"], engaged["bve/signal3.bmp"]);
    std::swap(engaged["Sys/relay.bmp"], engaged["bve/relay.bmp"]);
  }

  // Every file below the working folder with its content; the log and the restore record aside
  // (States shows the record).
  Files Snapshot() const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(work.path())) {
      std::string name = std::filesystem::relative(entry.path(), work.path()).generic_string();
      if (entry.is_regular_file() && name != "log.txt" && name != kRestoreFile) {
        files[name] = work.Read(name);
      }
    }
    return files;
  }

  // Makes the working folder hold exactly files (and no restore record).
  void Lay(const Files& files) const {
    for (const auto& entry : std::filesystem::directory_iterator(work.path()))
      std::filesystem::remove_all(entry.path());
    for (const auto& [name, content] : files) work.Write(name, content);
  }

  // The restore record's system folder and bitmap states ("name:state" in the order of the
  // names), or "none" without a record.
  std::string States() const {
    if (!work.Exists(kRestoreFile)) return "none";
    RestoreRecord record;
    std::string offending;
    if (ParseRestoreRecord(work.Read(kRestoreFile), record, offending) != RecordReading::kRead) {
      return "unreadable";
    }
    std::string states = record.folder;
    std::sort(record.bitmaps.begin(), record.bitmaps.end(),
              [](const RecordedBitmap& a, const RecordedBitmap& b) { return a.name < b.name; });
    for (const RecordedBitmap& bitmap : record.bitmaps) {
      states += " " + bitmap.name + ":" + std::string(StateWord(bitmap.state));
      states.erase(states.find_last_not_of(' ') + 1);
    }
    return states;
  }

  // Whether the system folder's listing, and so the exchange, has Signal3.bmp before relay.bmp.
  // Asked before the exchange: the moves may change the order, and take names away.
  static bool Signal3First() {
    std::vector<std::string> names = ListFolder("Sys");
    return std::find(names.begin(), names.end(), "Signal3.bmp") <
           std::find(names.begin(), names.end(), "relay.bmp");
  }

  Files before;
  Files engaged;
};

}  // namespace korvex
