// The game's ports implemented with Qt: QSettings, QTimer, message boxes and
// the event loop.
#pragma once

#include "model/ports.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

class QWidget;

namespace tarkhal {

// Application "Tarkhal", section "settings"; every value is text.
class QtSettingsStore final : public SettingsStore {
  public:
    using SettingsStore::get;
    // The using declaration keeps the base class's other get overloads visible beside this
    // override, such as the two-argument form used at start-up.
    std::optional<std::string> get(const std::string& key) const override;
    void save(const std::string& key, const std::string& value) override;
};

class QtTimers final : public Timers {
  public:
    using Handler = std::function<void(TimerId)>;
    // Connects every timer's timeout and the network timer once; the handler can be set later.
    QtTimers();
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setInterval(TimerId id, int ms) override;
    int interval(TimerId id) const override;
    void setEnabled(TimerId id, bool on) override;
    bool enabled(TimerId id) const override;
    void setNetworkTimer(int ms, std::function<void()> tick) override;

  private:
    // TimerId is used directly as an index, so each id must be below kTimerCount.
    QTimer& timer(TimerId id) { return timers_[static_cast<std::size_t>(id)]; }
    const QTimer& timer(TimerId id) const { return timers_[static_cast<std::size_t>(id)]; }
    void sync(TimerId id);

    std::array<QTimer, kTimerCount> timers_;
    // All timers start disabled; a timer runs only after setEnabled(true) with an interval above
    // 0.
    std::array<bool, kTimerCount> enabled_{};
    Handler handler_;
    QTimer network_;
    // The pending callback of the one-shot network timer; empty when none is due.
    std::function<void()> networkTick_;
};

class QtClock final : public Clock {
  public:
    double monotonicSeconds() const override;
    void waitUntil(double seconds) override;
    std::uint64_t seedValue() const override;
};

class QtDialogs final : public Dialogs {
  public:
    // Message boxes open over this widget; with none set, they have no parent.
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const std::string& text, const std::string& title, MessageIcon icon) override;
    void messageAlignedRight(const std::string& text, const std::string& title) override;
    bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askOkCancel(const std::string& text, const std::string& title, MessageIcon icon) override;

  private:
    QWidget* parent_ = nullptr;
};

class QtEventPump final : public EventPump {
  public:
    void letPendingEventsRun() override;
};

} // namespace tarkhal
