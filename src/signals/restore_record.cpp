/*
 * Converts the restore file's text to a RestoreRecord and back. The first line picks the reader:
 * the title leads to the strict format with a system line and state words, and other text is taken
 * as an earlier list of names. Both results then pass the same check of names before they count as
 * read. Reading and writing the strict format both note where each state word starts.
 */
#include "signals/restore_record.h"

#include <algorithm>
#include <array>

#include "core/settings.h"

namespace korvex {

namespace {

// The first line, which no record of an earlier Korvex can have: theirs begins with a folder name
// of at most 15 characters.
constexpr std::string_view kRecordTitle = "Korvex signal exchange record";

// Each line begins with '#', which ParseRecord skips. A line added without it would be read as
// data and normally make every new record malformed.
constexpr std::string_view kRecordExplanation =
    "# While this file exists, signal bitmaps may stand exchanged between the simulator folder\n"
    "# and the signal-system folder named below, and Korvex puts each back where it belongs at\n"
    "# its next start. Leave the file in place until then.\n"
    "# The line \"system NAME\" names the signal-system folder, in the working folder. Then one\n"
    "# line for each bitmap: its state (a word of nine characters), a space, its name in the\n"
    "# system folder, a tab, its name in the simulator folder. An exchange moves the system's\n"
    "# file to tempswap.bmp, the simulator's into its place, then tempswap.bmp into the\n"
    "# simulator folder; giving back is the same again. The states:\n"
    "#   default    each bitmap under its own name, the simulator's in the simulator folder\n"
    "#   engage-1   being exchanged: the system's bitmap is tempswap.bmp, or is about to be\n"
    "#   engage-2   the simulator's bitmap is in the system folder; tempswap.bmp, while it\n"
    "#              exists, goes to the simulator folder\n"
    "#   exchanged  the system's bitmap is in the simulator folder, the simulator's in the\n"
    "#              system folder\n"
    "#   restore-1  being given back: the simulator's bitmap is tempswap.bmp, or is about to be\n"
    "#   restore-2  the system's bitmap is back in the system folder; tempswap.bmp, while it\n"
    "#              exists, goes back to the simulator folder\n";

constexpr std::string_view kSystemLine = "system ";

// The order is that of the BitmapState values, since StateWord and ParseBitmapLine convert by
// index. A word not padded to nine characters would never match when read back.
constexpr std::array<std::string_view, 6> kStateWords = {"default  ", "engage-1 ", "engage-2 ",
                                                         "exchanged", "restore-1", "restore-2"};

// The lines of text, each without its line end; a last line without one is kept too.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    // The limit matters for a last line without a line end: for "ab", end is 2 and 2 characters
    // are removed, not 3.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// An earlier Korvex's record: the folder name (at most 15 characters of the first line), then the
// names of the bitmaps still exchanged, one a line, CR LF or LF.
void ParseEarlierRecord(const std::string& text, RestoreRecord& record) {
  record.earlier = true;
  bool first = true;
  for (std::string_view line : Lines(text)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      record.folder = std::string(line.substr(0, kMaxSigsysName));
      first = false;
    } else if (!line.empty()) {
      record.bitmaps.push_back({std::string(line), "", BitmapState::kExchanged});
    }
  }
}

// A bitmap line: the state word, a space, the name, a tab, the twin. at is where the line starts.
bool ParseBitmapLine(std::string_view line, size_t at, RecordedBitmap& bitmap) {
  // The size check must come first, as it makes the index valid. In a line for "default" the word
  // and its padding fill indexes 0 to 8, the separating space is at 9 and the name starts at 10.
  if (line.size() <= kStateWordLength || line[kStateWordLength] != ' ') return false;
  auto word = std::find(kStateWords.begin(), kStateWords.end(), line.substr(0, kStateWordLength));
  if (word == kStateWords.end()) return false;
  std::string_view names = line.substr(kStateWordLength + 1);
  size_t tab = names.find('\t');
  if (tab == std::string_view::npos) return false;
  bitmap.state = static_cast<BitmapState>(word - kStateWords.begin());
  bitmap.name = std::string(names.substr(0, tab));
  // Only the first tab separates, so a second one stays in the twin and is refused later by
  // IsPlainName.
  bitmap.twin = std::string(names.substr(tab + 1));
  bitmap.at = at;
  return true;
}

// Accepts the title, then one system line, then bitmap lines, and gives up at the first line that
// does not fit. A second system line is tried as a bitmap line and fails there.
bool ParseRecord(const std::string& text, RestoreRecord& record) {
  bool title = true;
  bool system = false;
  size_t at = 0;
  for (std::string_view line : Lines(text)) {
    size_t start = at;
    // The 1 counts the line end that Lines removed: the title's 29 characters put the next line at
    // offset 30.
    at += line.size() + 1;
    if (title) {
      title = false;
    } else if (line.empty() || line.front() == '#') {
      continue;
    } else if (!system && line.substr(0, kSystemLine.size()) == kSystemLine) {
      record.folder = std::string(line.substr(kSystemLine.size()));
      system = true;
    } else {
      RecordedBitmap bitmap;
      if (!system || !ParseBitmapLine(line, start, bitmap)) return false;
      record.bitmaps.push_back(bitmap);
    }
  }
  // Korvex writes the record whole, every line with its line end.
  return system && !text.empty() && text.back() == '\n';
}

bool Outside(const std::string& name, std::string& offending) {
  if (IsPlainName(name)) return false;
  offending = name;
  return true;
}

}  // namespace

RecordReading ParseRestoreRecord(const std::string& text, RestoreRecord& record,
                                 std::string& offending) {
  // Drops what an earlier call left. A failed reading may still leave the record partly filled, so
  // it is usable only after kRead.
  record = {};
  // Without a line end the whole text is compared, so a file that ends right after the title is
  // malformed and not mistaken for an earlier record.
  if (std::string_view(text).substr(0, text.find('\n')) == kRecordTitle) {
    if (!ParseRecord(text, record)) return RecordReading::kMalformed;
  } else {
    ParseEarlierRecord(text, record);
    // An empty file ends here too, as it has no first line to take a folder from.
    if (record.folder.empty()) return RecordReading::kMalformed;
  }
  if (Outside(record.folder, offending)) return RecordReading::kOutside;
  for (const RecordedBitmap& bitmap : record.bitmaps) {
    if (Outside(bitmap.name, offending)) return RecordReading::kOutside;
    // Bitmaps of an earlier record have an empty twin, which IsPlainName would refuse.
    if (!record.earlier && Outside(bitmap.twin, offending)) return RecordReading::kOutside;
  }
  return RecordReading::kRead;
}

std::string RestoreRecordText(RestoreRecord& record) {
  std::string text = std::string(kRecordTitle) + "\n";
  text += kRecordExplanation;
  text += std::string(kSystemLine) + record.folder + "\n";
  for (RecordedBitmap& bitmap : record.bitmaps) {
    // Must be taken before the line is appended, while the size is still the offset of its first
    // character.
    bitmap.at = text.size();
    text += std::string(StateWord(bitmap.state)) + " " + bitmap.name + "\t" + bitmap.twin + "\n";
  }
  return text;
}

std::string_view StateWord(BitmapState state) {
  return kStateWords[static_cast<size_t>(state)];
}

// A tab or line end would break the record's own lines: a name "a\tb" would be read back as the
// name "a" and a twin starting with "b".
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\\t\r\n") == std::string::npos;
}

}  // namespace korvex
