#pragma once

namespace korvex {

// Every route command has an id 0..102 that indexes three parallel columns: its pattern in the
// CSV syntax (csvcom), its pattern in the RW syntax (rwcom) and its output template in the clean
// CSV route (cleancom). An empty text means the command has no entry in that column.
//
// Id groups: 0 track position; 1..6 section headers (route, train, structure, texture, cycle,
// track); 7..12 the namespace prefix of a single command, in the same order (id n + 6 belongs to
// the section of id n); 13 signal bitmap loading; 14..98 commands; 99..102 the simulator's own
// $chr, $rnd, $sub definition and $sub use (RW column only). Where two patterns can match the
// same text, the lower id wins. The ids that code uses by name are in
// route/command_ids.h.
inline constexpr int kCommandCount = 103;

// The matcher's result when no pattern of the range matched.
inline constexpr int kNoMatch = -3;

// Pattern and template texts are at most this long (a slot of 40 with its terminator).
inline constexpr int kMaxCommandText = 39;

// Pattern characters outside ASCII: "£" (0xA3) any run of white space, also none, and "§" (0xA7)
// exactly one boundary character.
inline constexpr char kAnySpace = '\xA3';
inline constexpr char kBoundary = '\xA7';

extern const char* const csvcom[kCommandCount];
extern const char* const rwcom[kCommandCount];
extern const char* const cleancom[kCommandCount];

// Words that mark a free object's file name as a train.
inline constexpr int kFreeObjKeywordCount = 12;
extern const char* const freeobjkeyword[kFreeObjKeywordCount];

}  // namespace korvex
