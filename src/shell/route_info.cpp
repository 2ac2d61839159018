/*
 * Gathers the texts and picture paths that describe the route and train selected in global.
 * GetRouteInfo() opens the route file once and searches it for one keyword after another, with
 * routetype deciding which keywords count. A keyword that is not found leaves its field as the
 * caller passed it in. GetTrainInfo() reads one text file and only names the pictures.
 */
#include "shell/route_info.h"

#include "core/buffered_file.h"
#include "core/settings.h"
#include "core/text.h"
#include "directives/directive_lexer.h"
#include "directives/keyword_table.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace korvex {

namespace {

// "$chr(13)": the parentheses 4 and 7 places after the "$", and a character after the escape.
constexpr size_t kEscapeOpen = 4;
constexpr size_t kEscapeClose = 7;
constexpr size_t kEscapeNeeds = 8;
constexpr int kEscapeLineBreak = 13;
constexpr int kEscapeComma = 44;

// The texts read from a route: a rest of a line, the length its cleaning allows, and the
// longest descriptions of an RW route and of a directive route's notes.
constexpr int kMaxInfoLine = 1021;
constexpr int kInfoTextLength = 1023;
constexpr size_t kMaxRwDescription = 4091;
constexpr size_t kMaxNotes = 4090;
constexpr size_t kMaxTrainText = 4090;

// Each search starts at the top, so the keywords may stand in any order in the file. A match
// leaves the position right behind it, where RestOfLine() goes on.
bool Search(BufferedFile& file, const char* pattern) {
  file.setpos(0, 0);
  return StringExists(pattern, &file);
}

// What follows a match on its line, after the one character that separates it.
std::string RestOfLine(BufferedFile& file) {
  file.getchar();
  std::string line;
  file.getline(line, kMaxInfoLine, false);
  return line;
}

// Joins the lines before "[train]", with their line ends, and leaves out those that start with
// ";". Lower case lets "[TRAIN]" match too, and is why the description appears in lower case.
std::string RwDescription(BufferedFile& file) {
  std::string description;
  std::string line;
  file.setpos(0, 0);
  while (file.getline(line, kMaxInfoLine, true)) {
    if (!line.empty() && line.front() == ';') continue;
    line = AsciiLower(line);
    if (line.find("[train]") != std::string::npos) break;
    description += line;
    if (description.size() >= kMaxRwDescription) {
      description.resize(kMaxRwDescription);
      break;
    }
  }
  return description;
}

std::string DirectiveNotes(BufferedFile& file) {
  std::string notes;
  bool collecting = false;
  file.setpos(0, 0);
  for (int c = file.getchar(); c != kEndOfText && notes.size() < kMaxNotes; c = file.getchar()) {
    if (c == '#') {
      // Tested before the start command, so an end command stops the loop even if no notes had
      // begun. The "#" itself is never copied.
      if (GetNextKvfCommand(&file, kKvfEndNotes, false) == kKvfEndNotes) break;
      if (GetNextKvfCommand(&file, kKvfNotes, true) == kKvfNotes) collecting = true;
    } else if (collecting) {
      notes += static_cast<char>(c);
    }
  }
  return notes;
}

std::string InTrainFolder(const std::string& name) {
  return ResolvePath(JoinPath(JoinPath(global.trainfolder, global.trainname), name));
}

}  // namespace

void CleanText(std::string& text, int len, bool crlf) {
  // With len 512 this is 509. The loop goes on only below 509 and one step adds at most two
  // characters, so the result has at most 510 and leaves space for the terminator.
  const int room = len - 3;
  const std::string source = len > 0 && text.size() >= static_cast<size_t>(len)
                                 ? text.substr(0, static_cast<size_t>(len) - 1)
                                 : text;
  std::string out;
  const size_t n = source.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = source[i];
    const bool hasroom = static_cast<int>(out.size()) < room;
    if (c == '\n') {
      out += "\r\n";
    } else if (c == '\r') {
      out += crlf && hasroom ? "\r\n" : "\r";
    } else if (c == '$' && hasroom && i + kEscapeNeeds < n) {
      // A "$" that gets here without opening an escape is dropped, as nothing below appends it.
      if (source[i + kEscapeOpen] == '(' && source[i + kEscapeClose] == ')') {
        int code = TextToInt(source.substr(i + kEscapeOpen + 1, 2));
        if (code == kEscapeLineBreak) out += crlf ? "\r\n" : " ";
        if (code == kEscapeComma) out += ',';
        // Moves to the closing parenthesis, and the loop's own step goes past it. An escape with
        // another number thus vanishes whole.
        i += kEscapeClose;
      }
    } else {
      out += c;
    }
    if (static_cast<int>(out.size()) >= room) break;
  }
  text = out;
}

bool GetRouteInfo(RouteInfo& info) {
  BufferedFile file(JoinPath(global.currentfolder, global.routefile), false);
  if (!file.working()) {
    info.name = "Unable to open file";
    return false;
  }
  const int type = global.routetype;
  if (type == kRwRoute || type == kDirectiveRoute) {
    info.name = global.routefile;
    if (Search(file, "file")) info.train = RestOfLine(file);
  }
  if (type == kCsvRoute || type == kDirectiveRoute) {
    if (Search(file, ".timetable")) {
      info.name = RestOfLine(file);
      // Without crlf an escaped line break becomes a space, which keeps the name on one line.
      CleanText(info.name, kInfoTextLength, false);
    }
    // Runs after the search for "file", so in a directive route a ".folder" line replaces the
    // train found there.
    if (Search(file, ".folder")) info.train = RestOfLine(file);
  }
  if (type == kCsvRoute) {
    if (Search(file, ".comment")) {
      info.description = RestOfLine(file);
      CleanText(info.description, kInfoTextLength, true);
    }
  } else if (type == kRwRoute) {
    info.description = RwDescription(file);
  } else if (type == kDirectiveRoute) {
    info.description = DirectiveNotes(file);
    // Replaces a name that ".timetable" may have given above.
    info.name = global.routefile;
  }
  return true;
}

TrainInfo GetTrainInfo() {
  TrainInfo info;
  info.name = global.trainname;
  BufferedFile text(InTrainFolder("train.txt"), false);
  if (text.working()) info.text = text.text().substr(0, kMaxTrainText);
  info.trainpicture = InTrainFolder("train.bmp");
  info.panelpictures = {InTrainFolder("panel2.bmp"), InTrainFolder("panel.bmp")};
  return info;
}

}  // namespace korvex
