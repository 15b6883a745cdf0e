// Slot draws of the form nearest(n × random) read from an Rng's raw bits
// through a table, for the planner's loops of hundreds of draws.
#pragma once

#include "ai/ai_math.h"
#include "model/random.h"

#include <array>
#include <cstdint>

namespace tarkhal {

// nearest(n × random) read straight from an Rng's 53 bits. The formula only
// grows with the bits, and one bucket of their top eight bits holds at most one
// place where it steps up, so a bucket's first result and that place, found
// once by bisection on the formula itself, give every draw exactly as the
// floating-point rounding would.
template <int N> class SlotDraw {
  public:
    SlotDraw() {
        for (std::uint64_t b = 0; b < kBuckets; ++b) {
            const std::uint64_t first = b << kBucketShift;
            const std::uint64_t last = first + (kBucketSize - 1);
            base_[b] = static_cast<std::uint8_t>(formula(first));
            if (formula(last) == base_[b]) {
                step_[b] = last + 1;
                continue;
            }
            std::uint64_t lo = first, hi = last; // formula(lo) == base, formula(hi) > base
            while (hi - lo > 1) {
                const std::uint64_t mid = lo + (hi - lo) / 2;
                (formula(mid) == base_[b] ? lo : hi) = mid;
            }
            step_[b] = hi;
        }
    }
    int operator()(Rng& random) const { return at(random.bits53()); }
    // The slot for a draw's 53 bits.
    int at(std::uint64_t bits) const {
        const std::uint64_t b = bits >> kBucketShift;
        return base_[b] + static_cast<int>(bits >= step_[b]);
    }
    // nearest(N × random) as the floating-point rounding gives it.
    static int formula(std::uint64_t bits) {
        return nearest(N * (static_cast<double>(bits) * 0x1.0p-53));
    }

  private:
    static constexpr int kBucketShift = 45;
    static constexpr std::uint64_t kBuckets = 256, kBucketSize = std::uint64_t{1} << kBucketShift;
    static_assert((std::uint64_t{1} << 53) / (N + 1) > kBucketSize, "one step a bucket at most");

    std::array<std::uint8_t, kBuckets> base_{};
    std::array<std::uint64_t, kBuckets> step_{};
};

template <int N> const SlotDraw<N>& slotTable() {
    static const SlotDraw<N> table;
    return table;
}

} // namespace tarkhal
