// A war without a window: the game on plain ports and the virtual clock, with
// the computer players installed. The arena, the soak and the tests use it.
#pragma once

#include "model/memory_settings.h"
#include "model/random.h"
#include "model/virtual_clock.h"
#include "war/game.h"
#include "war/war_observers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarkhal {

// Records the turn buttons so that the invariants can read them. It draws no
// information panel, so the events' texts are never made.
class ButtonView final : public View {
  public:
    bool drawsPieces() const override { return false; }
    bool attackOn = false, moveOn = false, passOn = false;
    void setTurnButtons(bool attack, bool move, bool pass) override {
        attackOn = attack;
        moveOn = move;
        passOn = pass;
    }
    bool anyOn() const { return attackOn || moveOn || passOn; }
    // The test viewer's mode and army, as last shown.
    i16 viewerMode = -1, viewerArmy = -1;
    void updateTestViewer(i16 mode, i16 army, bool, bool, std::string_view) override {
        viewerMode = mode;
        viewerArmy = army;
    }
};

// Keeps every message and answers every question with yes.
class QuietDialogs final : public Dialogs {
  public:
    std::vector<std::string> shown;
    void message(const std::string& text, const std::string&, MessageIcon) override {
        shown.push_back(text);
    }
    bool askYesNo(const std::string& text, const std::string&, MessageIcon) override {
        shown.push_back(text);
        return true;
    }
    bool askOkCancel(const std::string& text, const std::string&, MessageIcon) override {
        shown.push_back(text);
        return true;
    }
};

class NoPendingEvents final : public EventPump {
  public:
    void letPendingEventsRun() override {}
};

struct WarTable {
    Rng random;
    VirtualClock clock;
    MemorySettings settings;
    QuietDialogs dialogs;
    NoPendingEvents events;
    ButtonView view;
    Game game{Ports{random, clock, clock, settings, dialogs, events, view}};
    WarObservers observers{game};

    // Reads the world from the country data file in `folder`, as start-up does.
    WarTable(std::uint64_t seed, const std::string& folder);
    WarTable(const WarTable&) = delete;
    WarTable& operator=(const WarTable&) = delete;
    bool worldLoaded = false;
};

// What is wrong with the state between two timer ticks; empty when nothing is.
std::string brokenInvariant(const GameState& state, bool turnButtonsOn);

} // namespace tarkhal
