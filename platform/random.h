// Seedable random source. Tests seed it; the program seeds it from the clock.
#pragma once

#include <cstdint>

void SeedRandom(uint64_t seed);
// An integer from lo to hi inclusive, each value with the same chance.
int RandomInteger(int lo, int hi);
