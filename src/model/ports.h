// The interfaces through which the game reaches the outside world: randomness,
// timers, time, settings, dialogs and the pending-event pump. The program
// implements them with Qt; tests and the arena use the plain versions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarkhal {

// One uniform source on [0, 1). It counts its draws so that determinism can be checked.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double rnd() = 0;
    virtual void seed(std::uint64_t value) = 0;
    virtual std::uint64_t draws() const = 0;
};

enum class TimerId { Timer1, Timer2, Timer3, tmrFindCPUspeed, TimerWatch };
constexpr int kTimerCount = 5;

// The named timers of the main window.
class Timers {
  public:
    virtual ~Timers() = default;
    virtual void setInterval(TimerId id, int ms) = 0;
    virtual int interval(TimerId id) const = 0;
    virtual void setEnabled(TimerId id, bool on) = 0;
    virtual bool enabled(TimerId id) const = 0;
    // The network's own timer, outside the named ones and their handler: `tick`
    // runs once, `ms` (at least 1) from now. A later call replaces it; ms < 1
    // stops it.
    virtual void setNetworkTimer(int ms, std::function<void()> tick) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double monotonicSeconds() const = 0;
    // Waits, handling no events, until monotonicSeconds() reaches the time.
    virtual void waitUntil(double seconds) = 0;
    // Seed for the random source, from the wall clock in the program.
    virtual std::uint64_t seedValue() const = 0;
};

// The per-user key-value store, section "settings"; every value is text.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> get(const std::string& key) const = 0;
    virtual void save(const std::string& key, const std::string& value) = 0;
    std::string get(const std::string& key, const std::string& fallback) const {
        return get(key).value_or(fallback);
    }
};

enum class MessageIcon { None, Information, Warning, Error };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // A message without icon whose text stands right-aligned, as the computer
    // players' refusals do; where alignment means nothing it is a plain message.
    virtual void messageAlignedRight(const std::string& text, const std::string& title) {
        message(text, title, MessageIcon::None);
    }
    [[nodiscard]] virtual bool askYesNo(const std::string& text, const std::string& title,
                                        MessageIcon icon) = 0;
    [[nodiscard]] virtual bool askOkCancel(const std::string& text, const std::string& title,
                                           MessageIcon icon) = 0;
};

// "Let pending events run" for the few long operations that yield.
class EventPump {
  public:
    virtual ~EventPump() = default;
    virtual void letPendingEventsRun() = 0;
};

} // namespace tarkhal
