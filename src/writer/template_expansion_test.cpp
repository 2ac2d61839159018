/*
 * Checks how WriteCommand fills an output template from a parameter stack, and how WriteValues
 * does the same from plain C++ values. The cases run through one loop, each with its own buffer
 * and stack, so that no line break or parameter carries over to the next.
 */
#include "writer/template_expansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "route/command_ids.h"
#include "route/command_table.h"

namespace korvex {
namespace {

struct ExpansionCase {
  int id;
  std::vector<std::string> params;
  std::string written;
};

TEST(TemplateExpansionTest, FillsEachPlaceholderAndTheLastWithTheRest) {
  const std::string longtext(600, 'a');
  const ExpansionCase cases[] = {
      {ids::kTrainRail, {"1", "2"}, "\r\n.run(1) 2,"},
      {ids::kTrackRailStart, {"1", "2.5", "0", "3"}, ".railstart 1;2.5;0;3,"},
      {ids::kStructurePole, {"0", "1", "pole.x"}, "\r\n.pole(0;1) pole.x,"},
      {ids::kStructurePole, {"0"}, "\r\n.pole(0;) ,"},
      {ids::kStructureFormCLNoIndex, {"a.x"}, "\r\n.formcl(0) a.x,"},
      {ids::kPosition, {"1000"}, "\r\n1000,"},
      // A template that begins with a line break after the command's own gives no empty line.
      {ids::kTrackSection, {}, "\r\nwith track\r\n"},
      {ids::kSignalLoad, {"3", "s.bmp"}, "\r\nsignal(3).load s.bmp,"},
      {ids::kRouteDeveloperId, {"58302697"}, "\r\nroute.developerid 58302697"},
      {ids::kTrackAnnounce, {longtext, "b"}, ".announce " + std::string(510, 'a') + ";b,"},
      {ids::kMetaRecord, {"1"}, "\r\n"},
  };
  for (const ExpansionCase& c : cases) {
    SCOPED_TRACE(c.id);
    BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
    Stack params;
    // PushE leaves the first text on top, so WriteCommand takes them in the listed order.
    for (const std::string& p : c.params) params.PushE(p);
    int length = WriteCommand(&out, c.id, &params);
    EXPECT_EQ(out.text(), c.written);
    // The length is the template's, not that of the written text. A negative id must not index
    // cleancom; 0 is expected for it.
    EXPECT_EQ(length, c.id >= 0 ? static_cast<int>(std::string(cleancom[c.id]).size()) : 0);
  }
}

TEST(TemplateExpansionTest, WritesNumbersInTheirTextForms) {
  BufferedFile out(kPipelineBufferSize, BufferedFile::Growth::kGrowing);
  // The negative zero checks that the sign survives the conversion to text.
  WriteValues(&out, ids::kTrackRailEnd, 2, -0.0f, 1.5f);
  EXPECT_EQ(out.text(), ".railend 2;-0.000000;1.500000,");
}

}  // namespace
}  // namespace korvex
