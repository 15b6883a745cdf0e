#include "net/flood_guard.h"

#include <algorithm>

namespace tarkhal {

namespace {
// A second without a drop ends a run of drops, and a second passes between
// two lines in the history.
constexpr double kQuietSecond = 1;
} // namespace

FloodGuard::Verdict FloodGuard::admit(double now, std::size_t bytes, double perSecond) {
    if (now > at_) {
        messages_ = std::min(kBurstMessages, messages_ + (now - at_) * perSecond);
        bytes_ = std::min(kBurstBytes, bytes_ + (now - at_) * kBytesPerSecond);
        at_ = now;
    }
    const auto size = static_cast<double>(bytes);
    if (messages_ >= 1 && bytes_ >= size) {
        messages_ -= 1;
        bytes_ -= size;
        return Verdict::Pass;
    }
    if (floodSince_ < 0 || now - lastDrop_ > kQuietSecond) floodSince_ = now;
    lastDrop_ = now;
    if (now - floodSince_ >= kFloodSeconds) return Verdict::Disconnect;
    if (lastTold_ >= 0 && now - lastTold_ < kQuietSecond) return Verdict::Drop;
    lastTold_ = now;
    return Verdict::DropAndTell;
}

} // namespace tarkhal
