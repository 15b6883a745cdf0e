// Setting up a network war together: the host's setup screen goes to every
// client when it changes, clients claim and give up armies and the host rules
// on each claim, the declared war goes to all, a late terminal joins the war
// as it stands, and the host may leave its setup screen for the war it had.
#pragma once

#include "model/turn_hooks.h"
#include "net/rmote.h"
#include "net/sync.h"

namespace tarkhal {

class RemoteSetup final : public TurnHooks {
  public:
    // Installs the handlers of codes 3, 4, 5, 11, 13 and 14.
    RemoteSetup(Battlefield& game, Rmote& rmote, NetworkSync& sync);

    double lastSetupSend = 0;

    void checkSetupForChange(Battlefield&) override;
    void sendSetupScreen(Battlefield&) override;
    void warDeclared(Battlefield&) override;
    void requestWar(Battlefield&) override;
    void setupCancelled(Battlefield&) override;

    void claimPlayer(std::uint8_t playerNo);
    void disClaimPlayer(std::uint8_t playerNo);
    void dibsOnPlayer(const ByteBuffer& bytMes, SocketNumber sender);
    void releaseMyPlayer(const ByteBuffer& bytMes);

  private:
    // False when the last screen left less than one refresh interval ago.
    bool sendSetupScreenNow();
    void lockList(std::size_t index, bool locked);
    // Whether the army's turn is being played in a running war.
    [[nodiscard]] bool turnUnderWay(i16 army) const;
    void installHandlers();

    Battlefield& game_;
    Rmote& rmote_;
    NetworkSync& sync_;
};

} // namespace tarkhal
