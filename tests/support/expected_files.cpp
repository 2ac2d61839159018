/*
 * Writes or compares a test's expected output in binary, so line ends count too.
 */
#include "support/expected_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace korvex::testing {

void ExpectMatchesExpected(const std::string& actual, const std::string& path) {
  if (std::getenv("KORVEX_UPDATE_EXPECTED")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  // ReadFile gives empty text for a missing file, which an empty actual would match.
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(actual, ReadFile(path)) << path;
}

}  // namespace korvex::testing
