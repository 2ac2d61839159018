#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvex {

// One file an $Include may insert: its name as the route writes it, the metres its track
// positions are shifted by, and its weight in a list of files to choose from.
struct IncludeChoice {
  std::string file;
  double offset = 0;
  double weight = 1;
};

// Reads the argument of $Include(F1[:D1]; W1; F2[:D2]; W2; ...): files with an optional track
// position offset after the first ":", each followed by its weight (a missing last weight
// counts as 1). False, with fault naming what is wrong, for an empty file name, an offset or a
// weight that is not a number, or a weight that is not positive; the simulator then includes
// nothing.
bool ReadIncludeList(std::string_view argument, std::vector<IncludeChoice>& choices,
                     std::string& fault);

// The index of the choice drawn in proportion to the weights, with Korvex's random generator (two
// draws; none for a single file), so that a seed reproduces it.
size_t ChooseInclude(const std::vector<IncludeChoice>& choices);

}  // namespace korvex
