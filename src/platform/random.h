#pragma once

namespace korvex {

// The 15-bit linear congruential generator the random draws are written for:
// state = state * 214013 + 2531011, result (state >> 16) & 0x7FFF. Initial state 1.
void SeedRandom(unsigned seed);

// A draw from 0 to 32767.
int Random();

}  // namespace korvex
