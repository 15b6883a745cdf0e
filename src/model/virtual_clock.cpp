/*
 * Keeps the timers as slots on a shared millisecond counter that moves only through step, runUntil
 * or waitUntil. step picks the running slot due first, moves the counter up to its due time and
 * reschedules it one interval later. Named timers report through the handler; the extra network
 * slot fires once and calls its own tick.
 */
#include "model/virtual_clock.h"

#include <cmath>
#include <utility>

namespace tarkhal {

// As with window timers, changing the interval of a running timer or enabling
// it starts its period afresh; an interval of 0 never fires.
void VirtualClock::setInterval(TimerId id, int ms) {
    Slot& s = slot(id);
    s.interval = ms;
    s.due = now() + ms;
}

void VirtualClock::setEnabled(TimerId id, bool on) {
    Slot& s = slot(id);
    // Enabling a timer that is already running keeps its due time; only a change from off to on
    // restarts the period.
    if (on && !s.enabled) s.due = now() + s.interval;
    s.enabled = on;
}

void VirtualClock::setNetworkTimer(int ms, std::function<void()> tick) {
    Slot& s = slots_[kNetworkSlot];
    s.enabled = ms >= 1 && tick;
    s.interval = ms;
    s.due = now() + ms;
    networkTick_ = s.enabled ? std::move(tick) : nullptr;
}

std::uint64_t VirtualClock::seedValue() const {
    // Another stream than the seed's own, which the war began with.
    return (seedBase_ ^ 0xA0761D6478BD642FULL) + static_cast<std::uint64_t>(now());
}

void VirtualClock::waitUntil(double seconds) {
    if (waiter_) waiter_(seconds);
    // Rounded up, so 1.0004 s becomes 1001 ms; a moment already past leaves the time as it is.
    const auto ms = static_cast<long long>(std::ceil(seconds * 1000.0));
    if (ms > now()) now() = ms;
}

void VirtualClock::shareTimeWith(VirtualClock& other) {
    time_ = other.time_;
}

int VirtualClock::nextTimer() const {
    int next = -1;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& s = slots_[i];
        // A timer with an interval of 0 or less never fires; on equal due times the lower slot
        // wins, so named timers come before the network one.
        if (!s.enabled || s.interval <= 0) continue;
        if (next < 0 || s.due < slots_[static_cast<std::size_t>(next)].due)
            next = static_cast<int>(i);
    }
    return next;
}

std::optional<long long> VirtualClock::nextDue() const {
    const int next = nextTimer();
    if (next < 0) return std::nullopt;
    return slots_[static_cast<std::size_t>(next)].due;
}

bool VirtualClock::step() {
    const int nextIndex = nextTimer();
    if (nextIndex < 0) return false;
    Slot* next = &slots_[static_cast<std::size_t>(nextIndex)];
    // A due time already passed fires now: with due 200, now 350 and interval 100, the next due is
    // 450.
    if (next->due > now()) now() = next->due;
    next->due = now() + next->interval;
    if (static_cast<std::size_t>(nextIndex) == kNetworkSlot) {
        next->enabled = false;
        // The tick may set the timer again.
        const std::function<void()> tick = std::exchange(networkTick_, nullptr);
        tick();
    } else if (handler_) {
        handler_(static_cast<TimerId>(nextIndex));
    }
    return true;
}

long long VirtualClock::runUntil(long long limitMs) {
    long long ticks = 0;
    while (now() <= limitMs && step()) ++ticks;
    return ticks;
}

bool stepEarliest(std::span<VirtualClock* const> clocks) {
    VirtualClock* earliest = nullptr;
    long long due = 0;
    for (VirtualClock* c : clocks) {
        const std::optional<long long> d = c->nextDue();
        if (d && (!earliest || *d < due)) {
            earliest = c;
            due = *d;
        }
    }
    return earliest && earliest->step();
}

} // namespace tarkhal
