/*
 * Produces repeatable pseudo-random draws from one state shared by every caller in the process.
 */
#include "platform/random.h"

#include <cstdint>

namespace korvex {

namespace {
uint32_t state = 1;
}  // namespace

void SeedRandom(unsigned seed) {
  state = seed;
}

int Random() {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFFu);
}

}  // namespace korvex
