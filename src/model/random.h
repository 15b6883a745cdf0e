// The program's random source: a small fast generator (xoshiro256**) giving
// doubles on [0, 1), with a draw counter.
#pragma once

#include "model/ports.h"

#include <array>

namespace tarkhal {

class Rng final : public RandomSource {
  public:
    explicit Rng(std::uint64_t seedValue = 1) { seed(seedValue); }
    double rnd() override;
    void seed(std::uint64_t value) override;
    std::uint64_t draws() const override { return draws_; }

  private:
    std::array<std::uint64_t, 4> s_{};
    std::uint64_t draws_ = 0;
};

} // namespace tarkhal
