#pragma once

#include <string>

namespace korvex::testing {

// Expects actual to be the whole content of the expected file at path. With
// KORVEX_UPDATE_EXPECTED set in the environment it writes actual there instead (then read it!).
void ExpectMatchesExpected(const std::string& actual, const std::string& path);

}  // namespace korvex::testing
