/*
 * splitmix64 steps a copy of the seed once per state word to fill the four words, and the draw
 * count restarts.
 */
#include "model/random.h"

namespace tarkhal {

namespace {
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

void Rng::seed(std::uint64_t value) {
    for (auto& word : s_) word = splitmix64(value);
    draws_ = 0;
}

} // namespace tarkhal
