#include "core/settings.h"

#include <array>
#include <cstdlib>

#include "core/diagnostics.h"
#include "core/text.h"
#include "platform/current_folder.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/user_folders.h"

namespace korvex {

GlobalSettings global;
SignalSystemRecord sigsys;

namespace {

constexpr const char* kLineEnd = "\r\n";

// Reads the configuration text from the front, line by line and number by number.
class ConfigReader {
 public:
  explicit ConfigReader(const std::string& text) : text_(text) {}

  // A path line without its line end and without one trailing separator, however long: a path cut
  // short could name another folder. False at the end of the text.
  bool PathLine(std::string& field) {
    if (at_ >= text_.size()) return false;
    size_t end = text_.find('\n', at_);
    if (end == std::string::npos) end = text_.size();
    std::string line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && IsTypedSeparator(line.back())) line.pop_back();
    field = line;
    return true;
  }

  // A decimal integer after any white space; false (field kept) when none stands there.
  bool Number(int& field) {
    SkipWhiteSpace();
    const char* start = text_.c_str() + at_;
    char* end = nullptr;
    long long value = std::strtoll(start, &end, 10);
    if (end == start) return false;
    at_ += static_cast<size_t>(end - start);
    field = SaturatingInt(static_cast<double>(value));
    return true;
  }

  void SkipWhiteSpace() {
    while (at_ < text_.size() && IsWhiteSpace(text_[at_])) ++at_;
  }

  // The signal-system name: at most its room, ending after a line end, which is then dropped.
  bool Name(std::string& field) {
    if (at_ >= text_.size()) return false;
    std::string name;
    while (at_ < text_.size() && name.size() < kMaxSigsysName) {
      char c = text_[at_++];
      name += c;
      if (c == '\n') break;
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    field = name;
    return true;
  }

 private:
  // The white space strtoll passes over in the C locale.
  static bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }

  const std::string& text_;
  size_t at_ = 0;
};

// The number fields in the order of the file: line 5, line 6 (chance before timetable), line 7.
std::array<int*, 15> NumberFields() {
  return {&global.devmode,       &global.trackquality,  &global.stationwait,   &global.stationjam,
          &global.starteraspect, &global.tilting,       &global.signalling,    &global.adhesion,
          &global.altpathtrains, &global.altpathchance, &global.timetablemode, &global.showerrors,
          &global.sigdistances,  &global.starttime,     &global.easestrict};
}

}  // namespace

void ResetGlobals() {
  std::string tempcsv = global.tempcsv;
  global = GlobalSettings{};
  global.tempcsv = tempcsv;
}

void LoadConfig() {
  std::string text;
  bool read = ReadWholeFile(kConfigFile, text);
  if (!read && PathExists(kConfigFile)) {
    // A folder, a FIFO or a file without read permission: not the defaults the user wanted.
    ErrorMessage("Could not read the configuration file, so the default folders are used:",
                 FullPath(kConfigFile));
  }
  if (read) {
    ConfigReader reader(text);
    for (std::string* field :
         {&global.bvefolder, &global.routefolder, &global.trainfolder, &global.bveexe}) {
      if (!reader.PathLine(*field)) break;
    }
    for (int* field : NumberFields()) {
      if (!reader.Number(*field)) break;
    }
    // The name starts at the first non-blank character after the numbers.
    reader.SkipWhiteSpace();
    reader.Name(sigsys.name);
  } else {
    SimulatorFolders defaults = DefaultSimulatorFolders();
    global.bvefolder = defaults.bvefolder;
    global.routefolder = defaults.routefolder;
    global.trainfolder = defaults.trainfolder;
    global.bveexe = defaults.bveexe;
  }
  global.currentfolder = global.routefolder;
  global.tempcsv = JoinPath(global.routefolder, kOutputRouteName);
}

bool SaveConfig() {
  std::string text;
  for (const std::string* field :
       {&global.bvefolder, &global.routefolder, &global.trainfolder, &global.bveexe}) {
    text += *field + kLineEnd;
  }
  const GlobalSettings& g = global;
  text += Format("%d %d %d %d %d %d%s", g.devmode, g.trackquality, g.stationwait, g.stationjam,
                 g.starteraspect, g.tilting, kLineEnd);
  text += Format("%d %d %d %d %d%s", g.signalling, g.adhesion, g.altpathtrains, g.altpathchance,
                 g.timetablemode, kLineEnd);
  text +=
      Format("%d %d %d %d%s", g.showerrors, g.sigdistances, g.starttime, g.easestrict, kLineEnd);
  text += sigsys.name;
  return WriteWholeFile(kConfigFile, text);
}

}  // namespace korvex
