// Keeping every terminal's copy of the war in step: the terminal that controls
// the army whose turn it is marks the countries it changes, sends them as small
// updates as the refresh rate asks and the whole state at each hand-over; the
// others apply what they receive, and a watchdog asks again when a hand-over
// seems lost.
#pragma once

#include "model/turn_hooks.h"
#include "net/rmote.h"

#include <functional>

namespace tarkhal {

class NetworkSync final : public TurnHooks {
  public:
    // Installs the handlers of codes 6, 7, 8, 10, 12 and 15 on the network
    // side. Setting up a war together is RemoteSetup's.
    NetworkSync(Battlefield& game, Rmote& rmote);

    // Countries changed since the last update, each once, in the order first
    // marked; empty is a single 0.
    ByteBuffer changeList{0};
    int updatePriority = 0;
    bool updateSent = false;
    // Told when the whole state has just passed through this terminal at a
    // hand-over or a win: sent by the terminal that passed or won, or applied
    // from a refresh here before any army begins a turn on it. Terminals that hold the same
    // war hold the same state at these moments, so they can be compared.
    std::function<void()> stateShared;

    // The turn engine's network calls.
    void markChanged(Battlefield&, i16 country, int priority) override;
    void offerUpdate(Battlefield&) override;
    void sendFullRefresh(Battlefield&) override;
    void clearChangeList(Battlefield&) override { changeList = {0}; }
    void sendWinNotice(Battlefield&, i16 kind) override { IHaveWon(kind); }
    void sendExchange(Battlefield&, i16 army, std::array<i16, 3> slots) override;
    void markUpdateSent(Battlefield&) override { updateSent = true; }
    void watchdogTick(Battlefield&) override { TimerWatch_Timer(); }

    void handleUpdate(int priority);
    void sendUpdate();
    // The update message for the marked countries; false when there is none to send.
    [[nodiscard]] bool composeUpdate(ByteBuffer& message);
    bool updateGame(const ByteBuffer& byteMess);
    [[nodiscard]] ByteBuffer packForRefresh();
    bool restoreForRefresh(const ByteBuffer& bytemessage);
    void sendRefresh();
    void sendRefreshRequested(std::int32_t terminal);
    void requestRefresh();
    void IHaveWon(i16 whichWin);
    void TimerWatch_Timer();
    void kickTheDog(std::int32_t terminal);
    void dogYipe(std::int32_t terminal, std::int32_t lastPlr);

  private:
    // To every client from the host, to the host from a client.
    void sendToAll(MessageCode code, std::uint8_t player, ByteBuffer& message);
    bool controlsTurn() const;
    void installHandlers();
    void giveUpTurnArmy();
    // Notes the state a turn of this terminal begins from.
    void turnBegins(std::span<const std::uint8_t> refresh);

    Battlefield& game_;
    Rmote& rmote_;
    // By army, the hash of the state this terminal last began the army's turn
    // from (0: none yet). The host answers a ping with its copy, and a ping
    // sent before the turn came here is answered with the turn's first state,
    // which may arrive after the turn was played and passed: taken, it would
    // hand the army the same turn again. The war never comes back to a
    // state, so such a copy is ignored.
    std::array<std::uint64_t, kArmies + 1> turnStarts_{};
};

} // namespace tarkhal
