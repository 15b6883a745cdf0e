// The program's random source: a small fast generator (xoshiro256**) giving
// doubles on [0, 1), with a draw counter.
#pragma once

#include "model/ports.h"

#include <array>

namespace tarkhal {

class Rng final : public RandomSource {
  public:
    explicit Rng(std::uint64_t seedValue = 1) { seed(seedValue); }
    // Defined here so that loops drawing hundreds of numbers through an Rng
    // (not through the interface) have the draw inlined.
    double rnd() override { return static_cast<double>(bits53()) * 0x1.0p-53; }
    // The next draw as the 53 bits rnd() scales to [0, 1).
    std::uint64_t bits53() {
        const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        ++draws_;
        return result >> 11;
    }
    void seed(std::uint64_t value) override;
    std::uint64_t draws() const override { return draws_; }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> s_{};
    std::uint64_t draws_ = 0;
};

} // namespace tarkhal
