/*
 * Writes one record of each kind into the same buffer and compares the exact bytes, so a change of
 * separators, number format or line ends shows up here.
 */
#include "transform/meta_records.h"

#include <gtest/gtest.h>

#include <string>

#include "core/buffered_file.h"

namespace korvex {
namespace {

TEST(MetaRecords, WritesEachKindAsOneLineOfWholeNumbers) {
  BufferedFile out(64, BufferedFile::Growth::kGrowing);
  WriteSignalDistanceRecord(&out, 150);
  WritePathRecord(&out, 0, 3);
  WriteStationLegRecord(&out, 36060, 3000, 270);
  EXPECT_EQ(out.text(), std::string("\x1e!0#150\r\n"
                                    "\x1e!1!0!3\r\n"
                                    "\x1e!3%36060$3000#270\r\n"));
}

}  // namespace
}  // namespace korvex
