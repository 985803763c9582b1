/*
 * One 64-bit Mersenne Twister, seeded from the steady clock on first use unless SeedRandom reseeds
 * it, feeds every RandomInteger draw.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return engine;
}
}  // namespace

void SeedRandom(uint64_t seed) { Engine().seed(seed); }

int RandomInteger(int lo, int hi) {
    // Reversed bounds answer lo.
    if (hi < lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi);
    return d(Engine());
}
