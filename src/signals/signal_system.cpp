#include "signals/signal_system.h"

#include <array>

#include "core/buffered_file.h"
#include "core/diagnostics.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "signals/bitmap_swap.h"
#include "signals/section_keywords.h"

namespace korvex {

namespace {

// getline stores at most max - 2 characters.
constexpr int kNameLineRead = static_cast<int>(kMaxSigsysName) + 2;
constexpr int kDescriptionLineLength = 127;
constexpr int kDescriptionLineRead = kDescriptionLineLength + 2;
constexpr const char* kDescriptionEnd = "#end#";
constexpr int kNoSection = -1;
constexpr const char* kNoSignals =
    "The signal system defines no signals (its sigsys.txt has no #signaldef# text), so the route "
    "is written without signals:";

std::string DefinitionPath(const std::string& folder) {
  return ResolvePath(JoinPath(folder, kSignalSystemFile));
}

// The definition file as a text file reads it: CR LF line ends become LF.
std::string AsText(const std::string& content) {
  std::string text;
  text.reserve(content.size());
  for (size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
    text += content[i];
  }
  return text;
}

// Calls visit(folder, name, file) for every installed signal system, in the order of the working
// folder's listing, with file positioned after the name line of the system's definition file.
template <typename Visit>
void ForEachSignalSystem(Visit visit) {
  for (const std::string& entry : ListFolder(".")) {
    if (entry == "." || entry == ".." || entry.size() > kMaxSigsysName) continue;
    std::string content;
    if (!ReadWholeFile(DefinitionPath(entry), content)) continue;
    BufferedFile file = BufferedFile::FromText(AsText(content));
    std::string name;
    file.getline(name, kNameLineRead, true);
    Trim(name);
    visit(entry, name, file);
  }
}

// Tells the user that the section was left open, naming it as the file writes it ("#signaldef#").
void WarnUnclosedSection(int section, const std::string& path) {
  std::string message = Format(
      "The section #%s of the signal system is not closed by #end#: the section after it "
      "reads as empty.",
      sscmd[section]);
  log(message + " " + path);
  WarningMessage(message, path);
}

}  // namespace

SignalSystemList FillSignalSystemsList() {
  SignalSystemList list;
  ForEachSignalSystem([&](const std::string&, const std::string& name, BufferedFile&) {
    list.names.push_back(name);
    if (name == sigsys.name) list.selected = static_cast<int>(list.names.size()) - 1;
  });
  return list;
}

void GetSigsysFolder() {
  ForEachSignalSystem([](const std::string& folder, const std::string& name, BufferedFile&) {
    if (name == sigsys.name) sigsys.folder = folder;
  });
}

bool ReadSignalSystemDefinition() {
  if (!sigsys.customsignals) return false;
  sigsys.signaldef.clear();
  sigsys.relaydef.clear();
  sigsys.speeds.clear();
  GetSigsysFolder();
  const std::string path = DefinitionPath(sigsys.folder);
  BufferedFile file(path, false);
  if (!file.working()) {
    ErrorMessage("Could not load signal system:", sigsys.name);
    return false;
  }

  // The sections share one write index, which only "#end#" sets back to the start, and a field
  // reads up to its first NUL: a section opened behind one that was not closed starts after that
  // one's text, behind NULs, and reads as empty.
  std::array<std::string, kSectionKeywordCount> fields;
  int section = kNoSection;
  size_t index = 0;
  for (int c = file.getchar(); c != kEndOfText; c = file.getchar()) {
    if (c == '#') {
      int id = GetNextCommand(&file, -1, false);
      if (id != -1) {
        if (id == kSectionEnd && section != kNoSection) index = 0;
        if (id != kSectionEnd && section != kNoSection && id != section && index > 0) {
          WarnUnclosedSection(section, path);
        }
        section = id == kSectionEnd ? kNoSection : id;
        continue;
      }
    }
    if (section != kNoSection) {
      std::string& field = fields[static_cast<size_t>(section)];
      if (field.size() <= index) field.resize(index + 1, '\0');
      field[index++] = static_cast<char>(c);
    }
  }
  sigsys.speeds = fields[kSectionSpeeds].c_str();
  sigsys.signaldef = fields[kSectionSignalDef].c_str();
  sigsys.relaydef = fields[kSectionRelayDef].c_str();
  // Every signal of the route is written through the template: without one the route has none.
  if (sigsys.signaldef.empty()) ErrorMessage(kNoSignals, sigsys.name);
  return true;
}

bool LoadSignalSystem() {
  if (!sigsys.customsignals) {
    // A custom system may still be engaged from an earlier run whose restore did not complete.
    RestoreDefaultSignals();
    return true;
  }
  return !ReadSignalSystemDefinition() || SwapSignalFiles();
}

std::string GetSignalSystemInfo(const std::string& name) {
  constexpr size_t kRoom = kSignalSystemInfoSize - 1;
  std::string info;
  ForEachSignalSystem([&](const std::string&, const std::string& found, BufferedFile& file) {
    if (found != name) return;
    std::string line;
    while (file.getline(line, kDescriptionLineRead, true) && line.rfind(kDescriptionEnd, 0) != 0) {
      info += line.substr(0, kRoom - info.size());
    }
  });
  return info;
}

}  // namespace korvex
