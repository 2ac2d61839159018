#pragma once

#include <string>
#include <vector>

namespace korvex {

// The order of a sorted list control: entries compared without regard to ASCII letter case.
bool ListEntryLess(const std::string& a, const std::string& b);

// The positions of entries in list order; equal entries keep the order they were added in.
std::vector<size_t> ListOrder(const std::vector<std::string>& entries);

}  // namespace korvex
