/*
 * Sorts positions instead of strings, so callers can map a row back to its entry.
 */
#include "shell/list_order.h"

#include <algorithm>
#include <numeric>

#include "core/text.h"

namespace korvex {

bool ListEntryLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned, bytes from 0x80 up sort after ASCII even where char is signed.
    return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
  });
}

// For "b", "A", "a" the result is 1, 2, 0.
std::vector<size_t> ListOrder(const std::vector<std::string>& entries) {
  std::vector<size_t> order(entries.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&entries](size_t a, size_t b) {
    return ListEntryLess(entries[a], entries[b]);
  });
  return order;
}

}  // namespace korvex
