// A copy of a war on ports that show, ask and wait for nothing, with dice of
// its own, for the computer players to play on: whatever happens on it, the
// war it was copied from stays as it was.
#pragma once

#include "ai/computer_hooks.h"
#include "model/battlefield.h"
#include "model/computer_state.h"
#include "model/memory_settings.h"
#include "model/random.h"
#include "model/virtual_clock.h"

#include <cstdint>

namespace tarkhal {

class QuietWar {
  public:
    // Holds the war's setup and phrases; copy() takes its board.
    explicit QuietWar(const Battlefield& war);
    QuietWar(const QuietWar&) = delete;
    QuietWar& operator=(const QuietWar&) = delete;

    // The war's state and the computer players' memory as they stand, on
    // dice of the given seed; the chronicle and the log start empty.
    void copy(const Battlefield& war, const ComputerPlayers& ai, std::uint64_t seed);

    Battlefield& war() { return war_; }
    ComputerPlayers& ai() { return ai_; }
    Rng& dice() { return random_; }

  private:
    class QuietDialogs final : public Dialogs {
      public:
        void message(const std::string&, const std::string&, MessageIcon) override {}
        bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return true; }
        bool askOkCancel(const std::string&, const std::string&, MessageIcon) override {
            return true;
        }
    };
    class NoEvents final : public EventPump {
      public:
        void letPendingEventsRun() override {}
    };
    class QuietView final : public View {
      public:
        bool drawsPieces() const override { return false; }
    };

    Rng random_;
    VirtualClock clock_;
    MemorySettings settings_;
    QuietDialogs dialogs_;
    NoEvents events_;
    QuietView view_;
    Battlefield war_;
    ComputerPlayers ai_;
    ComputerTurnHooks hooks_{ai_};
};

} // namespace tarkhal
