/*
 * Holds the texts of the route commands as three parallel arrays indexed by command id: the CSV
 * pattern, the RW pattern and the output template. A single row list is expanded once per column,
 * and twice more for the ids and lengths that the compile-time checks read, so the columns cannot
 * get out of step. Row order is also precedence, because the matcher tries ids upwards and returns
 * the first that matches. Moving a row therefore changes both its id and which command wins.
 */
#include "route/command_table.h"

namespace korvex {
namespace {

// The pattern bytes as they appear in the rows below.
#define WS "\xA3"  // any run of white space, also none
// Both bytes are literals of their own, joined to their neighbours by the compiler, because a hex
// escape takes in as many hex digits as follow it. Written in one literal, the white space byte
// before "day" would swallow the "da". Kept apart, each stays exactly one character of the
// pattern.
#define BD "\xA7"  // one boundary: white space, end of data, "@" or ")"

// One row per command: id, CSV pattern, RW pattern, output template ("" for an empty slot).
//
// Pattern characters: "!" one separator (white space, end of data or comma); "&" one blank
// (white space or end of data); WS any white space; BD one boundary; "%" one line end; "," a
// comma or a line end; ")" ")" or "@"; "+" a number (captured); "*" a text run (captured); a
// digit 1..9 the number of ";" or "," the following "*" lets pass; any other character itself.
// In templates "+" stands for parameters.
// clang-format off
#define KORVEX_COMMAND_ROWS(ROW) \
  ROW(  0, "!+,", BD "+" BD, "+,") \
  ROW(  1, "!with&" WS "route!", "[" WS "route" WS "]", "\r\nwith route\r\n") \
  ROW(  2, "!with&" WS "train!", "[" WS "train" WS "]", "\r\nwith train\r\n") \
  ROW(  3, "!with&" WS "structure!", "[" WS "object" WS "]", "\r\nwith structure\r\n") \
  ROW(  4, "!with&" WS "texture!", "", "\r\nwith texture\r\n") \
  ROW(  5, "!with&" WS "cycle!", "[" WS "cycle" WS "]", "\r\nwith cycle\r\n") \
  ROW(  6, "!with&" WS "track!", "[" WS "railway" WS "]", "\r\nwith track\r\n") \
  ROW(  7, "!route" WS ".", "", "\r\nwith route\r\n") \
  ROW(  8, "!train" WS ".", "", "\r\nwith train\r\n") \
  ROW(  9, "!structure" WS ".", "", "\r\nwith structure\r\n") \
  ROW( 10, "!texture" WS ".", "", "\r\nwith texture\r\n") \
  ROW( 11, "!cycle" WS ".", "", "\r\nwith cycle\r\n") \
  ROW( 12, "!track" WS ".", "", "\r\nwith track\r\n") \
  ROW( 13, "!signal" WS "(" WS "+" WS ")" WS "." WS "load&" WS "*,", "", "\r\nsignal(+).load +,") \
  ROW( 14, "." WS "comment&" WS "*,", "", ".comment +,") \
  ROW( 15, "." WS "timetable&" WS "*,", "", ".timetable +,") \
  ROW( 16, "." WS "change&" WS "+!", "&change" WS "=" WS "+%", ".change +,") \
  ROW( 17, "." WS "gauge&" WS "+!", "&gauge" WS "=" WS "+%", "route.gauge +,") \
  ROW( 18, "." WS "signal" WS "(" WS "+" WS ")" WS "+!", "&signal" WS "(" WS "+" WS ")" WS "=" WS "+%", ".signal(+) +,") \
  ROW( 19, "." WS "runinterval&" WS "+!", "&interval" WS "=" WS "+%", "route.runinterval +") \
  ROW( 20, "." WS "developerid&" WS "*,", "&developerid" WS "=" WS "*%", "route.developerid +") \
  ROW( 21, "." WS "lightdirection&" WS "+" WS ";" WS "+!", "", ".lightdirection +; +,") \
  ROW( 22, "." WS "directionallight&" WS "+" WS ";" WS "+" WS ";" WS "+!", "", ".directionallight +; +; +,") \
  ROW( 23, "." WS "ambientlight&" WS "+" WS ";" WS "+" WS ";" WS "+!", "", ".ambientlight +; +; +,") \
  ROW( 24, "." WS "folder&" WS "*,", "&file" WS "=" WS "*%", ".folder +,") \
  ROW( 25, "." WS "rail" WS "(" WS "+" WS ")" WS "+!", "&rail" WS "(" WS "+" WS ")" WS "=" WS "+%", ".run(+) +,") \
  ROW( 26, "." WS "run" WS "(" WS "+" WS ")" WS "+!", "&run" WS "(" WS "+" WS ")" WS "=" WS "+%", ".run(+) +,") \
  ROW( 27, "." WS "flange(" WS "+" WS ")" WS "+!", "&flange" WS "(" WS "+" WS ")" WS "=" WS "+%", ".flange(+) +,") \
  ROW( 28, "." WS "timetable" WS "(" WS "+" WS ")" WS "." WS "day" WS "." WS "load&" WS "*,", "", ".timetable(+).day.load +,") \
  ROW( 29, "." WS "timetable" WS "(" WS "+" WS ")" WS "." WS "night" WS "." WS "load&" WS "*,", "", ".timetable(+).night.load +,") \
  ROW( 30, "." WS "rail" WS "(" WS "+" WS ")" WS "*,", "&rail" WS "(" WS "+" WS ")" WS "=" WS "*%", ".rail(+) +,") \
  ROW( 31, "." WS "pole" WS "(*)" WS "*,", "&pole" WS "(*)" WS "=" WS "*%", ".pole(+;+) +,") \
  ROW( 32, "." WS "ground" WS "(" WS "+" WS ")" WS "*,", "&ground" WS "(" WS "+" WS ")" WS "=" WS "*%", ".ground(+) +,") \
  ROW( 33, "." WS "formcl" WS "(" WS "+" WS ")" WS "*,", "&formcl" WS "(" WS "+" WS ")" WS "=" WS "*%", ".formcl(+) +,") \
  ROW( 34, "." WS "formcr" WS "(" WS "+" WS ")" WS "*,", "&formcr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".formcr(+) +,") \
  ROW( 35, "." WS "forml" WS "(" WS "+" WS ")" WS "*,", "&forml" WS "(" WS "+" WS ")" WS "=" WS "*%", ".forml(+) +,") \
  ROW( 36, "." WS "formr" WS "(" WS "+" WS ")" WS "*,", "&formr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".formr(+) +,") \
  ROW( 37, "." WS "formcl" WS "*,", "&formcl" WS "=" WS "*%", ".formcl(0) +,") \
  ROW( 38, "." WS "formcr" WS "*,", "&formcr" WS "=" WS "*%", ".formcr(0) +,") \
  ROW( 39, "." WS "forml" WS "*,", "&forml" WS "=" WS "*%", ".forml(0) +,") \
  ROW( 40, "." WS "formr" WS "*,", "&formr" WS "=" WS "*%", ".formr(0) +,") \
  ROW( 41, "." WS "roofcr" WS "(" WS "+" WS ")" WS "*,", "&roofcr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".roofcr(+) +,") \
  ROW( 42, "." WS "roofcl" WS "(" WS "+" WS ")" WS "*,", "&roofcl" WS "(" WS "+" WS ")" WS "=" WS "*%", ".roofcl(+) +,") \
  ROW( 43, "." WS "roofl" WS "(" WS "+" WS ")" WS "*,", "&roofl" WS "(" WS "+" WS ")" WS "=" WS "*%", ".roofl(+) +,") \
  ROW( 44, "." WS "roofr" WS "(" WS "+" WS ")" WS "*,", "&roofr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".roofr(+) +,") \
  ROW( 45, "." WS "roofcr" WS "*,", "&roofcr" WS "=" WS "*%", ".roofcr(1) +,") \
  ROW( 46, "." WS "roofcl" WS "*,", "&roofcl" WS "=" WS "*%", ".roofcl(1) +,") \
  ROW( 47, "." WS "roofl" WS "*,", "&roofl" WS "=" WS "*%", ".roofl(1) +,") \
  ROW( 48, "." WS "roofr" WS "*,", "&roofr" WS "=" WS "*%", ".roofr(1) +,") \
  ROW( 49, "." WS "dikel" WS "(" WS "+" WS ")" WS "*,", "&dikel" WS "(" WS "+" WS ")" WS "=" WS "*%", ".dikel(+) +,") \
  ROW( 50, "." WS "diker" WS "(" WS "+" WS ")" WS "*,", "&diker" WS "(" WS "+" WS ")" WS "=" WS "*%", ".diker(+) +,") \
  ROW( 51, "." WS "walll" WS "(" WS "+" WS ")" WS "*,", "&walll" WS "(" WS "+" WS ")" WS "=" WS "*%", ".walll(+) +,") \
  ROW( 52, "." WS "wallr" WS "(" WS "+" WS ")" WS "*,", "&wallr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".wallr(+) +,") \
  ROW( 53, "." WS "crackl" WS "(" WS "+" WS ")" WS "*,", "&crackl" WS "(" WS "+" WS ")" WS "=" WS "*%", ".crackl(+) +,") \
  ROW( 54, "." WS "crackr" WS "(" WS "+" WS ")" WS "*,", "&crackr" WS "(" WS "+" WS ")" WS "=" WS "*%", ".crackr(+) +,") \
  ROW( 55, "." WS "freeobj" WS "(" WS "+" WS ")" WS "*,", "&freeobj" WS "(" WS "+" WS ")" WS "=" WS "*%", ".freeobj(+) +,") \
  ROW( 56, "." WS "beacon" WS "(" WS "+" WS ")" WS "*,", "", ".beacon(+) +,") \
  ROW( 57, "." WS "background" WS "(" WS "+" WS ")" WS "*,", "&back" WS "(" WS "+" WS ")" WS "=" WS "*%", "texture.background(+) +,") \
  ROW( 58, "." WS "ground" WS "(" WS "+" WS ")" WS "." WS "params&" WS "*,", "&+" WS "=" WS "*%", ".ground(+) +,") \
  ROW( 59, "." WS "railstart&" WS "*,", "railstart" WS "(*)", ".railstart +,") \
  ROW( 60, "." WS "rail&" WS "*,", "rail" WS "(*)", ".rail +,") \
  ROW( 61, "." WS "railend&" WS "*,", "railend" WS "(*)", ".railend +,") \
  ROW( 62, "." WS "railtype&" WS "*,", "railtype" WS "(*)", ".railtype +,") \
  ROW( 63, "." WS "accuracy&" WS "*,", "accuracy" WS "(*)", ".accuracy +,") \
  ROW( 64, "." WS "curve&" WS "*,", "curve" WS "(*)", ".curve +,") \
  ROW( 65, "." WS "pitch&" WS "*,", "pitch" WS "(*)", ".pitch +,") \
  ROW( 66, "." WS "turn&" WS "*,", "turn" WS "(*)", ".turn +,") \
  ROW( 67, "." WS "adhesion&" WS "*,", "adhesion" WS "(*)", ".adhesion +,") \
  ROW( 68, "." WS "fog&" WS "*,", "fog" WS "(*)", ".fog +,") \
  ROW( 69, "." WS "signal&" WS "*,", "signal" WS "(*)", ".signal +,") \
  ROW( 70, "." WS "sig&" WS "*,", "sig" WS "(*)", ".sig +,") \
  ROW( 71, "." WS "relay&" WS "*,", "relay" WS "(*)", ".relay +,") \
  ROW( 72, "." WS "pattern&" WS "*,", "pattern" WS "(*)", ".pattern +,") \
  ROW( 73, "." WS "limit&" WS "*,", "limit" WS "(*)", ".limit +,") \
  ROW( 74, "." WS "stop*,", "stop" WS "(*)", ".stop +,") \
  ROW( 75, "." WS "sta&" WS "*,", "sta" WS "(*)", ".sta +,") \
  ROW( 76, "." WS "station&" WS "*,", "station" WS "(2*)", ".station +,") \
  ROW( 77, "." WS "form&" WS "*,", "form" WS "(*)", ".form +,") \
  ROW( 78, "." WS "pole&" WS "*,", "pole" WS "(*)", ".pole +,") \
  ROW( 79, "." WS "poleend&" WS "*,", "poleend" WS "(*)", ".poleend +,") \
  ROW( 80, "." WS "wall&" WS "*,", "wall" WS "(*)", ".wall +,") \
  ROW( 81, "." WS "wallend&" WS "*,", "wallend" WS "(*)", ".wallend +,") \
  ROW( 82, "." WS "dike&" WS "*,", "dike" WS "(*)", ".dike +,") \
  ROW( 83, "." WS "dikeend&" WS "*,", "dikeend" WS "(*)", ".dikeend +,") \
  ROW( 84, "." WS "marker&" WS "*,", "marker" WS "(*)", ".marker +,") \
  ROW( 85, "." WS "height&" WS "*,", "height" WS "(*)", ".height +,") \
  ROW( 86, "." WS "ground&" WS "*,", "ground" WS "(*)", ".ground +,") \
  ROW( 87, "." WS "crack&" WS "*,", "crack" WS "(*)", ".crack +,") \
  ROW( 88, "." WS "freeobj&" WS "*,", "freeobj" WS "(*)", ".freeobj +,") \
  ROW( 89, "." WS "back&" WS "*,", "back" WS "(*)", ".back +,") \
  ROW( 90, "." WS "announce&" WS "*,", "announce" WS "(*)", ".announce +,") \
  ROW( 91, "." WS "doppler&" WS "*,", "doppler" WS "(*)", ".doppler +,") \
  ROW( 92, "." WS "pretrain&" WS "*,", "pretrain" WS "(*)", ".pretrain +,") \
  ROW( 93, "." WS "transponder&" WS "*,", "transponder" WS "(*)", ".transponder +,") \
  ROW( 94, "." WS "tr&" WS "*,", "tr" WS "(*)", ".tr +,") \
  ROW( 95, "." WS "beacon&" WS "*,", "", ".beacon +,") \
  ROW( 96, "." WS "section&" WS "*,", "", ".section +,") \
  ROW( 97, "." WS "sigf&" WS "*,", "", ".sigf +,") \
  ROW( 98, "." WS "brightness&" WS "*,", "", ".brightness +,") \
  ROW( 99, "", "$" WS "chr" WS "(*)", "$chr(+)") \
  ROW(100, "", "$" WS "rnd" WS "(" WS "+" WS ";" WS "+" WS ")", "$rnd(+;+)") \
  ROW(101, "", "$" WS "sub" WS "(" WS "+" WS ")" WS "=" WS "*,", "\r\n$sub(+)=+\r\n") \
  ROW(102, "", "$" WS "sub" WS "(" WS "+" WS ")", "$sub(+)")
// clang-format on

#define KORVEX_ID(id, csv, rw, clean) id,
// Gives three numbers per row. sizeof works here because the argument is still a string literal,
// that is an array, and the 1 taken off is its terminating NUL. Row 0 yields 3, 3 and 2, and an
// empty slot yields 0.
#define KORVEX_LENGTHS(id, csv, rw, clean) sizeof(csv) - 1, sizeof(rw) - 1, sizeof(clean) - 1,
// The comma at the end of this macro and the two after it separates the rows in an initializer
// list. Without it the literals of neighbouring rows would join into one long string and shift the
// ids that follow.
#define KORVEX_CSV(id, csv, rw, clean) csv,
#define KORVEX_RW(id, csv, rw, clean) rw,
#define KORVEX_CLEAN(id, csv, rw, clean) clean,

// The ids as written in the rows, in the order listed. The array takes its size from the rows, so
// that a wrong number of them shows up in the check below.
constexpr int kRowIds[] = {KORVEX_COMMAND_ROWS(KORVEX_ID)};
// A flat list with the lengths of row n at 3n (CSV), 3n + 1 (RW) and 3n + 2 (template).
constexpr unsigned long kTextLengths[] = {KORVEX_COMMAND_ROWS(KORVEX_LENGTHS)};

// Compares each written id with the row's actual place, which catches gaps, duplicates and swapped
// rows. The arrays below are filled by place alone, so a wrong id in a row would otherwise go
// unnoticed.
constexpr bool RowsAreInIdOrder() {
  for (int i = 0; i < kCommandCount; ++i) {
    // With rows 30 and 31 swapped, place 30 holds 31 and the check fails there.
    if (kRowIds[i] != i) return false;
  }
  return true;
}

// One limit holds for the three columns alike. Lengths are without the NUL, and a text of exactly
// kMaxCommandText characters still passes. The CSV pattern of row 29 has 36, with each WS counted
// as one.
constexpr bool TextsFitTheirSlots() {
  for (unsigned long length : kTextLengths) {
    if (length > static_cast<unsigned long>(kMaxCommandText)) return false;
  }
  return true;
}

// The arrays below have a fixed size, so a missing row would compile and leave a null pointer in
// the last slot; this stops the build instead.
static_assert(sizeof(kRowIds) / sizeof(kRowIds[0]) == kCommandCount, "one row per command id");
static_assert(RowsAreInIdOrder(), "rows are listed by increasing id");
static_assert(TextsFitTheirSlots(), "patterns and templates fit their 40-character slots");

}  // namespace

// ".Rail(1) 2," takes row 25, whose "+" wants a number; ".Rail(1) track.x," fails there and goes
// on to row 30, so the numeric row has to come first. What stands between word and text matters
// too: row 74 has neither "&" nor WS before its "*", so ".stop1;2," matches and ".Stop 1;2," keeps
// the blank in its parameter, " 1;2". Rows 99 to 102 exist only in RW and are empty here.
const char* const csvcom[kCommandCount] = {KORVEX_COMMAND_ROWS(KORVEX_CSV)};
// Setting commands begin with "&" and assign with "=" up to the line end, while track commands
// begin with their own first letter and put the parameters in parentheses. So "Rail(1) = 2" at the
// start of the text is row 25, matched from the NUL before it. A command without an RW form has ""
// here, not null, which keeps the ids aligned.
const char* const rwcom[kCommandCount] = {KORVEX_COMMAND_ROWS(KORVEX_RW)};
// Templates bring different spellings to one form. Rows 25 and 26 both give ".run(+) +,", and rows
// 7 to 12 turn a prefix such as "Track." into a section heading on a line of its own. Where the
// index was left out the template supplies it: 0 for the forms in rows 37 to 40, but 1 for the
// roofs in rows 45 to 48.
const char* const cleancom[kCommandCount] = {KORVEX_COMMAND_ROWS(KORVEX_CLEAN)};

// The words are in lower case. No check counts them, so kFreeObjKeywordCount must change together
// with the list: with too few words the last slots would be null pointers.
const char* const freeobjkeyword[kFreeObjKeywordCount] = {
    "train",    "treno", "matrotabil", "zug",   "juna", "vehicle",
    "engineer", "clag",  "wagon",      "coach", "sd40", "car",
};

#undef KORVEX_CLEAN
#undef KORVEX_RW
#undef KORVEX_CSV
#undef KORVEX_LENGTHS
#undef KORVEX_ID
#undef KORVEX_COMMAND_ROWS
#undef BD
#undef WS

}  // namespace korvex
