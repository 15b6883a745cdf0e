// Named timers on a virtual clock: time moves only when asked, and the due
// timer fires at once. Whole wars run in milliseconds in tests and the arena.
#pragma once

#include "model/ports.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace tarkhal {

class VirtualClock final : public Timers, public Clock {
  public:
    using Handler = std::function<void(TimerId)>;

    void setHandler(Handler handler) { handler_ = std::move(handler); }

    void setInterval(TimerId id, int ms) override;
    int interval(TimerId id) const override { return slot(id).interval; }
    void setEnabled(TimerId id, bool on) override;
    bool enabled(TimerId id) const override { return slot(id).enabled; }
    void setNetworkTimer(int ms, std::function<void()> tick) override;

    double monotonicSeconds() const override { return static_cast<double>(now()) / 1000.0; }
    // Time jumps to the moment; no timer fires on the way. With a waiter the
    // wait also takes the waiter's time first.
    void waitUntil(double seconds) override;
    // Makes waits real for a clock that is kept on the wall clock from outside
    // (a terminal without a window on a real network): the waiter returns
    // once the moment has come.
    void setWaiter(std::function<void(double seconds)> waiter) { waiter_ = std::move(waiter); }
    // A war without a window reseeds (before dealing missions) from its own
    // seed and the virtual time, so that each seed deals its own missions.
    std::uint64_t seedValue() const override;
    void setSeedBase(std::uint64_t base) { seedBase_ = base; }
    long long nowMs() const { return *time_; }

    // From now on this clock reads the other's time, as games at several
    // terminals on one machine do; each keeps its own timers.
    void shareTimeWith(VirtualClock& other);
    // When the earliest running timer is due; nothing when none runs.
    std::optional<long long> nextDue() const;

    // Fires the earliest due timer, moving the clock to its time. False when
    // no timer runs.
    bool step();
    // Steps until no timer runs or the clock passes the limit; returns the ticks fired.
    long long runUntil(long long limitMs);

  private:
    struct Slot {
        int interval = 0;
        bool enabled = false;
        long long due = 0;
    };
    Slot& slot(TimerId id) { return slots_[static_cast<std::size_t>(id)]; }
    const Slot& slot(TimerId id) const { return slots_[static_cast<std::size_t>(id)]; }

    int nextTimer() const; // -1 when no timer runs
    long long& now() { return *time_; }
    long long now() const { return *time_; }

    // The named timers, then the network's, which fires once and calls its own tick.
    static constexpr std::size_t kNetworkSlot = kTimerCount;
    std::array<Slot, kTimerCount + 1> slots_{};
    std::function<void()> networkTick_;
    std::shared_ptr<long long> time_ = std::make_shared<long long>(0);
    std::uint64_t seedBase_ = 1;
    Handler handler_;
    std::function<void(double)> waiter_;
};

// Fires the earliest due timer of all the clocks (which share their time);
// false when none runs.
bool stepEarliest(std::span<VirtualClock* const> clocks);

} // namespace tarkhal
