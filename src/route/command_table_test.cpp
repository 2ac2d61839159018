/*
 * Guards the columns of the command table and the constants that index them, since a row that
 * moves without its id would make the route code match or write another command. The tests compare
 * a few texts byte by byte, look up the row behind each pinned id, check where the id ranges begin
 * and end, and check what LineId gives, above all for lines that no table row stands for.
 */
#include "route/command_table.h"

#include <gtest/gtest.h>

#include <string>

#include "directives/pre_pass.h"
#include "route/command_ids.h"

namespace korvex {
namespace {

TEST(CommandTableTest, HoldsThePatternBytesAndRealLineEnds) {
  // A hex escape takes in every hex digit that follows it, so a pattern with a letter from a to f
  // right after \xA3 has to be split into two literals.
  EXPECT_EQ(std::string(csvcom[1]), "!with&\xA3route!");
  EXPECT_EQ(std::string(rwcom[0]), "\xA7+\xA7");
  EXPECT_EQ(std::string(rwcom[76]), "station\xA3(2*)");
  EXPECT_EQ(std::string(cleancom[101]), "\r\n$sub(+)=+\r\n");
  EXPECT_EQ(std::string(cleancom[19]), "route.runinterval +");
  // Empty slots: no texture header in RW, no CSV form of the simulator's own constructs.
  EXPECT_EQ(std::string(rwcom[4]), "");
  EXPECT_EQ(std::string(csvcom[99]), "");
  // Reads the last slot, 11: a list with a word too few would still compile and leave this one
  // null.
  EXPECT_EQ(std::string(freeobjkeyword[kFreeObjKeywordCount - 1]), "car");
}

// Each named id against the row it names: its output template, or a pattern where two rows share
// a template.
struct IdPin {
  int id;
  // The first element of a whole column, so column[id] is the row's text. kRouteSection and
  // kRoutePrefix write the same header, so they are pinned by their patterns in csvcom instead.
  const char* const* column;
  const char* text;
};

// clang-format off
const IdPin kIdPins[] = {
    {ids::kPosition, cleancom, "+,"},
    {ids::kRouteSection, csvcom, "!with&\xA3route!"},
    {ids::kTrainSection, cleancom, "\r\nwith train\r\n"},
    {ids::kStructureSection, cleancom, "\r\nwith structure\r\n"},
    {ids::kTextureSection, cleancom, "\r\nwith texture\r\n"},
    {ids::kTrackSection, csvcom, "!with&\xA3track!"},
    {ids::kRoutePrefix, csvcom, "!route\xA3."},
    {ids::kTrackPrefix, csvcom, "!track\xA3."},
    {ids::kSignalLoad, cleancom, "\r\nsignal(+).load +,"},
    {ids::kRouteComment, cleancom, ".comment +,"},
    {ids::kRouteTimetable, cleancom, ".timetable +,"},
    {ids::kRouteGauge, cleancom, "route.gauge +,"},
    {ids::kRouteSignal, cleancom, ".signal(+) +,"},
    {ids::kRouteRunInterval, cleancom, "route.runinterval +"},
    {ids::kRouteDeveloperId, cleancom, "route.developerid +"},
    {ids::kTrainFolder, rwcom, "&file\xA3=\xA3*%"},
    {ids::kTrainRail, csvcom, ".\xA3rail\xA3(\xA3+\xA3)\xA3+!"},
    {ids::kTrainRun, csvcom, ".\xA3run\xA3(\xA3+\xA3)\xA3+!"},
    {ids::kStructureRail, cleancom, ".rail(+) +,"},
    {ids::kStructurePole, cleancom, ".pole(+;+) +,"},
    {ids::kStructureFormCLNoIndex, cleancom, ".formcl(0) +,"},
    {ids::kStructureFreeObj, cleancom, ".freeobj(+) +,"},
    {ids::kLastOwnLine, csvcom, ".\xA3ground\xA3(\xA3+\xA3)\xA3.\xA3params&\xA3*,"},
    {ids::kTrackRailStart, cleancom, ".railstart +,"},
    {ids::kTrackRail, cleancom, ".rail +,"},
    {ids::kTrackRailEnd, cleancom, ".railend +,"},
    {ids::kTrackRailType, cleancom, ".railtype +,"},
    {ids::kTrackAccuracy, cleancom, ".accuracy +,"},
    {ids::kTrackCurve, cleancom, ".curve +,"},
    {ids::kTrackPitch, cleancom, ".pitch +,"},
    {ids::kTrackTurn, cleancom, ".turn +,"},
    {ids::kTrackAdhesion, cleancom, ".adhesion +,"},
    {ids::kTrackFog, cleancom, ".fog +,"},
    {ids::kTrackSignal, cleancom, ".signal +,"},
    {ids::kTrackSig, cleancom, ".sig +,"},
    {ids::kTrackRelay, cleancom, ".relay +,"},
    {ids::kTrackStop, cleancom, ".stop +,"},
    {ids::kTrackSta, cleancom, ".sta +,"},
    {ids::kTrackStation, cleancom, ".station +,"},
    {ids::kTrackForm, cleancom, ".form +,"},
    {ids::kTrackPole, cleancom, ".pole +,"},
    {ids::kTrackPoleEnd, cleancom, ".poleend +,"},
    {ids::kTrackWall, cleancom, ".wall +,"},
    {ids::kTrackWallEnd, cleancom, ".wallend +,"},
    {ids::kTrackDike, cleancom, ".dike +,"},
    {ids::kTrackDikeEnd, cleancom, ".dikeend +,"},
    {ids::kTrackMarker, cleancom, ".marker +,"},
    {ids::kTrackHeight, cleancom, ".height +,"},
    {ids::kTrackCrack, cleancom, ".crack +,"},
    {ids::kTrackFreeObj, cleancom, ".freeobj +,"},
    {ids::kTrackAnnounce, cleancom, ".announce +,"},
    {ids::kTrackDoppler, cleancom, ".doppler +,"},
    {ids::kTrackPretrain, cleancom, ".pretrain +,"},
    {ids::kTrackSigf, cleancom, ".sigf +,"},
    {kRandomConstructId, cleancom, "$rnd(+;+)"},
    {kSubstituteDefinitionId, cleancom, "\r\n$sub(+)=+\r\n"},
    {kSubstituteUseId, cleancom, "$sub(+)"},
};
// clang-format on

TEST(CommandIdsTest, NameTheirRows) {
  for (const IdPin& pin : kIdPins) {
    SCOPED_TRACE(pin.id);
    // EXPECT_STREQ compares the characters; EXPECT_EQ would compare the two addresses.
    EXPECT_STREQ(pin.column[pin.id], pin.text);
  }
}

TEST(CommandIdsTest, RangesHoldTheirGroups) {
  for (int id = ids::kFirstSection; id <= ids::kLastSection; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::string(csvcom[id]).rfind("!with&", 0), 0u);
    // The prefix of a section writes the same header.
    const int prefix = id + ids::kPrefixToSection;
    EXPECT_GE(prefix, ids::kFirstPrefix);
    EXPECT_LE(prefix, ids::kLastPrefix);
    EXPECT_STREQ(cleancom[prefix], cleancom[id]);
    EXPECT_EQ(std::string(csvcom[prefix]).back(), '.');
  }
  // CsvScan tries the ids up to kLastLineStart at the start of a statement and those from
  // kFirstDotCommand on after a dot, so a row on the wrong side would be left out of the search
  // meant for it.
  for (int id = 0; id < kCommandCount; ++id) {
    SCOPED_TRACE(id);
    const std::string csv = csvcom[id];
    if (id <= ids::kLastLineStart) {
      EXPECT_EQ(csv.front(), '!');
    } else {
      // Holds for the very first id past kLastLineStart too, so no id can fall between the two
      // ranges, where neither search would find it.
      EXPECT_GE(id, ids::kFirstDotCommand);
      EXPECT_TRUE(csv.empty() || csv.front() == '.');
    }
  }
}

TEST(CommandIdsTest, LinesOutsideTheTableHaveIdsOfTheirOwn) {
  EXPECT_EQ(ids::LineId(" $1000\r\n"), ids::kPosition);
  EXPECT_EQ(ids::LineId("\x1e!1\r\n"), ids::kMetaRecord);
  EXPECT_EQ(ids::LineId("\x1f\r\n"), ids::kCarried);
  // 0x86 is 134, and 134 - 32 = 102, the last id. As a signed char the byte would be negative, so
  // LineId has to read it as unsigned.
  EXPECT_EQ(ids::LineId("\x86\r\n"), kCommandCount - 1);
  EXPECT_LT(ids::LineId("\n"), ids::kMetaRecord);
  EXPECT_EQ(ids::LineId(""), ids::kEmptyLine);
  // With kNoMatch at -3, this chain leaves only -2 for kMetaRecord and -1 for kCarried.
  // WriteCommand turns these into the bytes 30 and 31, but writes nothing for kNoMatch, so neither
  // may share its value.
  EXPECT_LT(ids::kEmptyLine, kNoMatch);
  EXPECT_LT(kNoMatch, ids::kMetaRecord);
  EXPECT_LT(ids::kMetaRecord, ids::kCarried);
  EXPECT_LT(ids::kCarried, 0);
}

}  // namespace
}  // namespace korvex
