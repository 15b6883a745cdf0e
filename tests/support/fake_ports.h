// Ports for tests: a scripted random source, recorded dialogs, and a game
// wired to them on the virtual clock.
#pragma once

#include "model/memory_settings.h"
#include "model/random.h"
#include "model/virtual_clock.h"
#include "war/game.h"

#include <deque>
#include <string>
#include <vector>

namespace tarkhal::test {

// Plays back scripted values, then falls back to a seeded generator.
class ScriptedRandom final : public RandomSource {
  public:
    std::deque<double> script;
    double rnd() override {
        ++draws_;
        if (script.empty()) return fallback_.rnd();
        const double v = script.front();
        script.pop_front();
        return v;
    }
    void seed(std::uint64_t value) override { fallback_.seed(value); }
    std::uint64_t draws() const override { return draws_; }

  private:
    Rng fallback_{1};
    std::uint64_t draws_ = 0;
};

struct ShownMessage {
    std::string text, title;
    MessageIcon icon;
    bool alignedRight = false;
};

class RecordingDialogs final : public Dialogs {
  public:
    std::vector<ShownMessage> shown;
    bool answer = true;
    void message(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
    }
    void messageAlignedRight(const std::string& text, const std::string& title) override {
        shown.push_back({text, title, MessageIcon::None, true});
    }
    bool askYesNo(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
        return answer;
    }
    bool askOkCancel(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({text, title, icon});
        return answer;
    }
};

class NoEvents final : public EventPump {
  public:
    void letPendingEventsRun() override {}
};

// The seven ports of a game, the timers and the clock one virtual clock, with
// a view of the test's own; a fixture puts its Game after them.
template <class TestView = View> struct FakePorts {
    ScriptedRandom random;
    VirtualClock clock;
    MemorySettings settings;
    RecordingDialogs dialogs;
    NoEvents events;
    TestView view;
    Ports ports() { return {random, clock, clock, settings, dialogs, events, view}; }
};

// A game on fake ports, everything owned here.
struct TestGame : FakePorts<> {
    Game game{ports()};
};

} // namespace tarkhal::test
