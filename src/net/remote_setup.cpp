/*
 * Carries the setup screen and army claims over Rmote. The constructor installs the message
 * handlers, and the host sends its screen to all terminals no more than once per refresh interval.
 * A client's selector changes become claims or give-backs sent to the host, and the client records
 * its own claim as owner at once. The host either relays a claim to the others or refuses it
 * through Rmote::releasePlayer, which the client applies in releaseMyPlayer. Setup arrays count
 * armies from 0 while seat.playerOwner and the turn count from 1, hence the many index + 1.
 */
#include "net/remote_setup.h"

#include "net/war_messages.h"
#include "rules/attack.h"
#include "rules/board.h"
#include "rules/turn.h"
#include "setup/player_types.h"
#include "setup/setup_packet.h"
#include "setup/setup_screen.h"
#include "setup/spinners.h"

namespace tarkhal {

namespace {

using enum MessageCode;

// Army i's player selector is spinner kPlayerSpinner0 + i.
constexpr int kPlayerSpinner0 = 9;

} // namespace

RemoteSetup::RemoteSetup(Battlefield& game, Rmote& rmote, NetworkSync& sync)
    : game_(game), rmote_(rmote), sync_(sync) {
    // The handlers capture this, so they may run only while this object lives.
    installHandlers();
}

void RemoteSetup::installHandlers() {
    rmote_.setHandler(MessageCode::claimPlayer, [this](SocketNumber sender, const ByteBuffer& m) {
        dibsOnPlayer(m, sender);
        return true;
    });
    rmote_.setHandler(MessageCode::releasePlayer, [this](SocketNumber, const ByteBuffer& m) {
        releaseMyPlayer(m);
        return true;
    });
    // The host's stamped refresh rate follows the war start block. A new war empties the change
    // list to {0}.
    rmote_.setHandler(ownerScoreOrder, [this](SocketNumber, const ByteBuffer& m) {
        startNewWar(game_, m);
        rmote_.takeRefreshRate(std::span(m).subspan(kWarStartSize));
        sync_.changeList = {0};
        return true;
    });
    // The host answers only the socket that asked, then enables the watchdog timer.
    rmote_.setHandler(MessageCode::requestWar, [this](SocketNumber sender, const ByteBuffer&) {
        ByteBuffer message = packWarSettings(game_);
        rmote_.stampRefreshRate(std::span(message).subspan(kWarStateSize));
        rmote_.XmitBytes(sender, byteOf(warSettings), 0, message);
        game_.ports().timers.setEnabled(TimerId::TimerWatch, true);
        return true;
    });
    rmote_.setHandler(warSettings, [this](SocketNumber, const ByteBuffer& m) {
        unpackWarSettings(game_, m);
        rmote_.takeRefreshRate(std::span(m).subspan(kWarStateSize));
        sync_.changeList = {0};
        return true;
    });
    rmote_.setHandler(cancelSetup, [this](SocketNumber, const ByteBuffer& m) {
        game_.setup.visible = false;
        game_.setup.advancedVisible = false;
        game_.view().setWindowCaption("Tarkhal - " + trimmedWarTitle(game_));
        game_.view().updateSetupScreen();
        // When restoreForRefresh cannot apply the refresh it returns false, and Rmote then reports
        // the message as dropped.
        return sync_.restoreForRefresh(m);
    });
}

// ---- the setup screen ------------------------------------------------------------

void RemoteSetup::sendSetupScreen(Battlefield&) {
    (void)sendSetupScreenNow();
}

bool RemoteSetup::sendSetupScreenNow() {
    Clock& clock = game_.ports().clock;
    const double now = clock.monotonicSeconds();
    // The monotonic clock throttles sending. With a one-second interval and the last send at 10.0,
    // a call at 10.4 sends nothing and returns false.
    if (now - lastSetupSend < rmote_.refreshInterval()) return false;
    lastSetupSend = now;
    ByteBuffer screen = packSetupScreen(game_);
    rmote_.stampRefreshRate(screen);
    rmote_.XmitBytesAll(kHostSocket, byteOf(setupScreen), 0, screen);
    return true;
}

void RemoteSetup::checkSetupForChange(Battlefield&) {
    SetupModel& m = game_.setup;
    if (game_.seat.networkRole == role::Alone) {
        m.setupChanged = false;
        return;
    }
    if (!m.setupChanged) return;
    if (game_.seat.networkRole == role::Host) {
        // Without a client the change waits for the first one.
        if (rmote_.connectionCount == 0) return;
        // A change made too soon after the last send waits for the next check
        // rather than being lost.
        if (sendSetupScreenNow()) m.setupChanged = false;
        return;
    }
    // A client compares each selector with the army's owner and turns it into a claim, a give-back
    // or nothing.
    for (std::size_t i = 0; i < kArmies; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        // A disabled selector belongs to an army held elsewhere, so it is kept at the remote
        // position.
        if (!m.playerSelectEnabled[i]) {
            m.playerSelect[i] = kRemotePosition;
            continue;
        }
        const bool mine = game_.seat.playerOwner[i + 1] == game_.seat.myTerminal;
        const bool remote = m.playerSelect[i] == kRemotePosition;
        if (mine && remote) {
            // Units picked up in the turn given up go back onto the board first.
            if (static_cast<i16>(i + 1) == game_.state.playerTurn && game_.state.pickUp > 0) {
                // The update is offered while this terminal still owns the army, because the host
                // drops an update from a terminal not holding the turn.
                returnPickedUpUnits(game_);
                sync_.offerUpdate(game_);
            }
            disClaimPlayer(index);
        } else if (!mine && !remote && turnUnderWay(static_cast<i16>(i + 1)))
            m.playerSelect[i] = kRemotePosition; // the host would refuse it
        else if (!mine && !remote)
            claimPlayer(index);
    }
    m.setupChanged = false;
    game_.view().updateSetupScreen();
}

void RemoteSetup::claimPlayer(std::uint8_t playerNo) {
    // Byte 2 names the claimant; dibsOnPlayer reads the army from byte 1.
    ByteBuffer message{0, 0, static_cast<std::uint8_t>(game_.seat.myTerminal)};
    rmote_.XmitBytes(kHostSocket, byteOf(MessageCode::claimPlayer), playerNo, message);
    // Ownership is taken before the host answers; a refusal undoes it through releaseMyPlayer.
    game_.seat.playerOwner[playerNo + 1u] = game_.seat.myTerminal;
}

void RemoteSetup::disClaimPlayer(std::uint8_t playerNo) {
    ByteBuffer message{0, 0, 0};
    rmote_.XmitBytes(kHostSocket, byteOf(MessageCode::claimPlayer), playerNo, message);
    game_.seat.playerOwner[playerNo + 1u] = 0;
}

bool RemoteSetup::turnUnderWay(i16 army) const {
    // Nobody takes over a turn half played: a claim waits for its end. The
    // host's war runs while its setup screen is hidden; a client sees it run
    // while it waits with "Join War".
    const GameState& s = game_.state;
    const bool warRuns = game_.seat.networkRole == role::Host ? !game_.setup.visible
                                                              : s.currentMode == mode::Joining;
    return warRuns && s.countryOwner[1] != 0 && !warOver(s) && army == s.playerTurn;
}

void RemoteSetup::lockList(std::size_t index, bool locked) {
    SetupModel& m = game_.setup;
    m.playerSelectEnabled[index] = !locked;
    setSpinnerEnabled(m, kPlayerSpinner0 + static_cast<int>(index), !locked);
    if (locked) m.playerSelect[index] = kRemotePosition;
}

void RemoteSetup::dibsOnPlayer(const ByteBuffer& m, SocketNumber sender) {
    GameState& s = game_.state;
    const std::size_t index = m[1];
    const auto army = static_cast<i16>(index + 1);
    const std::uint8_t claimant = m[2];
    const bool isHost = game_.seat.networkRole == role::Host;
    // The host refuses a claim for an army whose host selector is not at the remote position, that
    // already has an owner, or whose turn is being played. The refusal goes to the sender alone
    // and nothing is relayed.
    if (isHost && claimant != 0) {
        const bool free = game_.setup.playerSelect[index] == kRemotePosition &&
                          game_.seat.playerOwner[index + 1] == 0;
        if (!free || turnUnderWay(army))
            return rmote_.releasePlayer(sender, static_cast<std::uint8_t>(index));
    }
    if (isHost) rmote_.relay(sender, m);
    // A turn of 0 becomes 1 on the first claim or give-back applied.
    if (s.playerTurn == 0) s.playerTurn = 1;
    game_.seat.playerOwner[index + 1] = claimant;
    if (claimant != 0) {
        lockList(index, true);
    } else {
        lockList(index, false);
        // When an army is given back to the host during its own running turn, the host ends that
        // turn at once. It is flagged as an automatic press, so the war does not wait on a
        // terminal that has left it.
        if (isHost && !game_.setup.visible && army == s.playerTurn && !warOver(s)) {
            s.boolAutoPressed = true;
            cmdEnd_Click(game_);
            s.boolAutoPressed = false;
        }
    }
    // Clears the change flag so that the selector changes made here are not sent out again as this
    // terminal's own.
    game_.setup.setupChanged = false;
    game_.view().updateSetupScreen();
}

void RemoteSetup::releaseMyPlayer(const ByteBuffer& m) {
    const std::size_t index = m[1];
    // Byte 3 is the army's owner as the host sees it; byte 2 is the claimant that was refused.
    game_.seat.playerOwner[index + 1] = m[3];
    lockList(index, true);
    // Held by no terminal: the army was in the middle of its turn, and may be
    // chosen again once the turn is over.
    if (m[3] == 0) lockList(index, false);
    game_.view().updateSetupScreen();
}

// ---- the war -----------------------------------------------------------------------

void RemoteSetup::warDeclared(Battlefield&) {
    ByteBuffer message = packOwnerScoreOrder(game_);
    // The refresh rate rides after the war start block, where the ownerScoreOrder handler reads
    // it.
    rmote_.stampRefreshRate(std::span(message).subspan(kWarStartSize));
    game_.ports().events.letPendingEventsRun();
    rmote_.XmitBytesAll(kHostSocket, byteOf(ownerScoreOrder), 0, message);
    sync_.changeList = {0};
}

void RemoteSetup::requestWar(Battlefield&) {
    // Until war settings or an owner-score order arrive, Rmote ignores messages that carry war
    // state.
    rmote_.awaitWar();
    ByteBuffer message{0, 0, 0};
    rmote_.XmitBytes(kHostSocket, byteOf(MessageCode::requestWar), 0, message);
}

void RemoteSetup::setupCancelled(Battlefield&) {
    // A cancelled setup sends a full refresh, so clients return to the war the host had.
    ByteBuffer message = sync_.packForRefresh();
    rmote_.XmitBytesAll(kHostSocket, byteOf(cancelSetup), 0, message);
    game_.ports().timers.setEnabled(TimerId::TimerWatch, true);
}

} // namespace tarkhal
