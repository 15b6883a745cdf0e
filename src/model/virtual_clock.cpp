#include "model/virtual_clock.h"

#include <cmath>

namespace tarkhal {

// As with window timers, changing the interval of a running timer or enabling
// it starts its period afresh; an interval of 0 never fires.
void VirtualClock::setInterval(TimerId id, int ms) {
    Slot& s = slot(id);
    s.interval = ms;
    s.due = nowMs_ + ms;
}

void VirtualClock::setEnabled(TimerId id, bool on) {
    Slot& s = slot(id);
    if (on && !s.enabled) s.due = nowMs_ + s.interval;
    s.enabled = on;
}

std::uint64_t VirtualClock::seedValue() const {
    // Another stream than the seed's own, which the war began with.
    return (seedBase_ ^ 0xA0761D6478BD642FULL) + static_cast<std::uint64_t>(nowMs_);
}

void VirtualClock::waitUntil(double seconds) {
    const auto ms = static_cast<long long>(std::ceil(seconds * 1000.0));
    if (ms > nowMs_) nowMs_ = ms;
}

bool VirtualClock::step() {
    Slot* next = nullptr;
    std::size_t nextIndex = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.enabled || s.interval <= 0) continue;
        if (!next || s.due < next->due) {
            next = &s;
            nextIndex = i;
        }
    }
    if (!next) return false;
    if (next->due > nowMs_) nowMs_ = next->due;
    next->due = nowMs_ + next->interval;
    if (handler_) handler_(static_cast<TimerId>(nextIndex));
    return true;
}

long long VirtualClock::runUntil(long long limitMs) {
    long long ticks = 0;
    while (nowMs_ <= limitMs && step()) ++ticks;
    return ticks;
}

} // namespace tarkhal
