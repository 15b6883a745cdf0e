// The expert player's play-outs: a copy of the war on quiet ports with its
// own dice, played on by the smart and average players for a while and then
// judged. The war it was copied from is never touched.
#pragma once

#include "ai/computer_hooks.h"
#include "model/battlefield.h"
#include "model/computer_state.h"
#include "model/memory_settings.h"
#include "model/random.h"
#include "model/virtual_clock.h"

#include <cstdint>
#include <functional>

namespace tarkhal {

// What a candidate does to the copy before it is played on.
using Candidate = std::function<void(Battlefield&, ComputerPlayers&)>;

// A play-out stops at the start of the army's turn after this many rounds,
// or after this many computer steps, whichever comes first.
constexpr int kPlayOutRounds = 1;
constexpr long long kPlayOutSteps = 20000;

class PlayOutTable {
  public:
    // Holds the war's setup and phrases; the board is copied at each play-out.
    PlayOutTable(const Battlefield& war, const ComputerPlayers& ai);
    PlayOutTable(const PlayOutTable&) = delete;
    PlayOutTable& operator=(const PlayOutTable&) = delete;

    // Plays the candidate out once on dice of the given seed; the value for
    // the army whose turn it is, 0 (lost) to 1 (won).
    double playOut(const Candidate& candidate, std::uint64_t seed);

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

    const Battlefield& war_;
    const ComputerPlayers& warAi_;
    Rng random_;
    VirtualClock clock_;
    MemorySettings settings_;
    QuietDialogs dialogs_;
    NoEvents events_;
    QuietView view_;
    Battlefield copy_;
    ComputerPlayers ai_;
    ComputerTurnHooks hooks_{ai_};
};

// A seed for the play-outs of one decision, from the war as it stands: the
// same war gives the same seeds on every machine.
std::uint64_t playOutSeed(Battlefield& war);
// The seed of play-out `index` of that decision.
std::uint64_t nthSeed(std::uint64_t seed, int index);

} // namespace tarkhal
