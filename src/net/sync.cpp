#include "net/sync.h"

#include "ai/computer_turn.h"
#include "net/refresh_message.h"
#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/cards.h"
#include "rules/missions.h"
#include "rules/reinforcements.h"
#include "rules/turn.h"
#include "setup/board_timer.h"
#include "setup/player_types.h"

#include <algorithm>

namespace tarkhal {

namespace {

using enum MessageCode;

constexpr int kWatchdogFirst = 5000;
constexpr int kWatchdogAgain = 10000;

// The countries of an owner that changed get their army's colour.
void paintOwner(GameState& s, std::size_t c) {
    const i16 owner = s.countryOwner[c];
    s.countryColor[c] = isArmy(owner) ? s.players[static_cast<std::size_t>(owner)].color : kWhite;
}

// Draws a received log in the information panel; it becomes this terminal's log.
void showLog(Battlefield& g, std::span<const std::uint8_t> log) {
    showLog(g.eventLog, log, g.state, g.phrases, g.view());
}

} // namespace

NetworkSync::NetworkSync(Battlefield& game, Rmote& rmote) : game_(game), rmote_(rmote) {
    Timers& timers = game_.ports().timers;
    timers.setEnabled(TimerId::TimerWatch, false);
    timers.setInterval(TimerId::TimerWatch, kWatchdogFirst);
    installHandlers();
}

void NetworkSync::installHandlers() {
    rmote_.setHandler(update, [this](SocketNumber, const ByteBuffer& m) { return updateGame(m); });
    rmote_.setHandler(refresh,
                      [this](SocketNumber, const ByteBuffer& m) { return restoreForRefresh(m); });
    rmote_.setHandler(MessageCode::requestRefresh, [this](SocketNumber sender, const ByteBuffer&) {
        // A terminal asks when it does not play the turn. By this copy it does:
        // the hand-over is on its way to it, and it may even have passed the
        // turn since; this copy, sent back, would hand it the turn again.
        const i16 turn = game_.state.playerTurn;
        if (!isArmy(turn) || game_.seat.playerOwner[static_cast<std::size_t>(turn)] != sender)
            sendRefreshRequested(sender);
        return true;
    });
    rmote_.setHandler(iHaveWon, [this](SocketNumber, const ByteBuffer& m) {
        restoreForRefresh(m);
        gameWon(game_, m[1]);
        return true;
    });
    rmote_.setHandler(changeCards, [this](SocketNumber, const ByteBuffer& m) {
        exchangeTheseCards(game_, m[1], m[2], m[3], m[4]);
        return true;
    });
    rmote_.setHandler(MessageCode::kickTheDog, [this](SocketNumber sender, const ByteBuffer& m) {
        dogYipe(m[1], sender);
        return true;
    });
}

bool NetworkSync::controlsTurn() const {
    return isArmy(game_.state.playerTurn) && game_.controlsArmy(game_.state.playerTurn);
}

void NetworkSync::sendToAll(MessageCode c, std::uint8_t player, ByteBuffer& message) {
    if (game_.seat.networkRole == role::Host)
        rmote_.XmitBytesAll(kHostSocket, byteOf(c), player, message);
    else if (game_.seat.networkRole == role::Client)
        rmote_.XmitBytes(kHostSocket, byteOf(c), player, message);
}

// ---- updates -----------------------------------------------------------------

void NetworkSync::markChanged(Battlefield&, i16 country, int priority) {
    // The victory display draws on a board that is settled everywhere.
    if (game_.seat.networkRole == role::Alone || !controlsTurn() || warOver(game_.state)) return;
    updatePriority = std::max(updatePriority, priority);
    const auto c = static_cast<std::uint8_t>(country);
    for (std::uint8_t& entry : changeList) {
        if (entry == c) return;
        if (entry == 0) {
            entry = c;
            return;
        }
    }
    changeList.push_back(c);
}

void NetworkSync::offerUpdate(Battlefield&) {
    if (game_.seat.networkRole == role::Alone) return;
    handleUpdate(updatePriority);
    // A step played here is over: the next one may send again.
    if (controlsTurn()) updateSent = false;
}

void NetworkSync::handleUpdate(int priority) {
    if (priority >= rmote_.refreshRate) sendUpdate();
}

void NetworkSync::sendUpdate() {
    ByteBuffer message;
    if (!composeUpdate(message) || message.size() <= 3) return;
    game_.ports().events.letPendingEventsRun();
    const auto player =
        static_cast<std::uint8_t>(game_.seat.networkRole == role::Host ? 0 : game_.seat.myTerminal);
    sendToAll(update, player, message);
}

bool NetworkSync::composeUpdate(ByteBuffer& message) {
    if (changeList.empty() || changeList[0] == 0 || updateSent) return false;
    updateSent = true;
    updatePriority = 0;
    if (!controlsTurn()) return false;
    const GameState& s = game_.state;
    message.assign(2, 0);
    for (std::uint8_t c : changeList) {
        if (c == 0) break;
        message.push_back(c);
        message.push_back(lowByte(s.countryOwner[c]));
        message.push_back(lowByte(s.countryScore[c]));
        message.push_back(lowByte(s.countryScore[c] >> 8));
    }
    message.insert(message.end(),
                   {kEndOfEntries, lowByte(s.playerTurn), lowByte(s.currentCardValue), 0, 0, 0});
    const auto& log = game_.eventLog.bytes();
    message.insert(message.end(), log.begin(), log.end());
    changeList = {0};
    return true;
}

bool NetworkSync::updateGame(const ByteBuffer& m) {
    GameState& s = game_.state;
    if ((game_.setup.visible && s.currentMode == mode::Joining) || controlsTurn()) return true;
    finishBoardSetupDisplay(game_);
    if (s.cardsTraded) {
        redrawTradedCards(game_);
        if (isArmy(s.playerTurn) && currentArmy(s).cards[6] == 0)
            game_.view().showSecondCardPanel(false);
    }
    std::size_t at = 2;
    for (; m[at] != kEndOfEntries; at += 4) {
        const std::size_t c = m[at];
        const i16 previousOwner = s.countryOwner[c];
        s.countryOwner[c] = m[at + 1];
        s.countryScore[c] = static_cast<i16>(m[at + 2] | m[at + 3] << 8);
        if (previousOwner == s.countryOwner[c]) continue;
        paintOwner(s, c);
        const i16 before = s.currentMode;
        s.currentMode = mode::Placing;
        captureCards(game_, previousOwner);
        s.currentMode = before;
    }
    s.playerTurn = static_cast<i16>(m[at + 1] & 7);
    s.currentCardValue = m[at + 2];
    turnBackgrounds(game_);
    showLog(game_, std::span(m).subspan(at + 6));
    game_.view().refreshMap();
    changeList = {0};
    updateTestViewer(game_, "Update received");
    return true;
}

// ---- refreshes -----------------------------------------------------------------

ByteBuffer NetworkSync::packForRefresh() {
    updateSent = true;
    return tarkhal::packForRefresh(game_, rmote_.refreshRate);
}

bool NetworkSync::restoreForRefresh(const ByteBuffer& m) {
    GameState& s = game_.state;
    if (controlsTurn()) return true;
    const auto army = static_cast<std::size_t>(m[158] & 7);
    if (isArmy(static_cast<int>(army)) && turnStarts_[army] != 0 &&
        turnStarts_[army] == hashRefreshState(m))
        return true; // the start of a turn played here already
    finishBoardSetupDisplay(game_);
    const auto owners = s.countryOwner, units = s.countryScore;
    std::array<decltype(s.players[0].cards), kArmies + 1> hands;
    for (std::size_t a = 1; a <= kArmies; ++a) hands[a] = s.players[a].cards;
    unpackRefreshState(s, m);
    bool differed = owners != s.countryOwner || units != s.countryScore;
    for (std::size_t a = 1; a <= kArmies; ++a) differed |= hands[a] != s.players[a].cards;
    for (std::size_t c = 1; c <= kCountries; ++c) paintOwner(s, c);
    if (game_.seat.networkRole == role::Client) rmote_.optRefresh_Click(m[162] & 3);
    if (m[158] > 7) showReshuffleNotice(game_);
    turnBackgrounds(game_);
    showLog(game_, std::span(m).subspan(kRefreshStateSize));
    if (differed)
        game_.view().refreshMap();
    else
        game_.view().drawBanner();
    game_.view().drawCardPanel();
    changeList = {0};
    s.transferNmbr = 1;
    game_.view().selectTransferRate(1);
    s.playerValue = getPlayerValue(game_.state);
    if (stateShared) stateShared();
    // A terminal still joining plays nothing: it gives its army back below.
    if (s.currentMode != mode::Joining && playedByComputerHere(game_))
        game_.hooks.startComputerTurn(game_);
    // The record "Start turn again" goes back to, as the previous army's Pass takes it.
    const i16 turn = std::max<i16>(s.playerTurn, 1);
    game_.hooks.saveTurnRecord(game_, static_cast<i16>(turn - 1));
    game_.view().enableStartTurnAgain(isHumanHere(game_, s.playerTurn) ||
                                      game_.cheats.restartAnyTurn);
    updateTestViewer(game_, "Refresh received");
    if (s.currentMode == mode::Joining && game_.controlsArmy(s.playerTurn)) giveUpTurnArmy();
    turnBegins(m);
    return true;
}

void NetworkSync::turnBegins(std::span<const std::uint8_t> refresh) {
    if (controlsTurn() && !warOver(game_.state))
        turnStarts_[static_cast<std::size_t>(game_.state.playerTurn)] = hashRefreshState(refresh);
}

void NetworkSync::giveUpTurnArmy() {
    // Still on the setup screen, this terminal cannot play the turn its army
    // was handed: the army goes back to the host, which plays on, as when a
    // terminal leaves.
    const auto index = static_cast<std::size_t>(game_.state.playerTurn - 1);
    game_.setup.playerSelect[index] = kRemotePosition;
    game_.setup.setupChanged = true;
    game_.hooks.checkSetupForChange(game_);
}

void NetworkSync::sendFullRefresh(Battlefield&) {
    sendRefresh();
    if (stateShared) stateShared();
    // Pass lets the next step send again, unless the turn was passed for the army.
    if (!game_.state.boolAutoPressed) updateSent = false;
}

void NetworkSync::sendRefresh() {
    ByteBuffer message = packForRefresh();
    turnBegins(message);
    sendToAll(refresh, 0, message);
    game_.ports().timers.setEnabled(TimerId::TimerWatch, true);
}

void NetworkSync::sendRefreshRequested(std::int32_t terminal) {
    ByteBuffer message = packForRefresh();
    rmote_.XmitBytes(terminal, byteOf(refresh), 0, message);
    game_.ports().timers.setEnabled(TimerId::TimerWatch, true);
}

void NetworkSync::requestRefresh() {
    ByteBuffer message{0, 0, 0};
    rmote_.XmitBytes(kHostSocket, byteOf(MessageCode::requestRefresh), 0, message);
}

// ---- wins and card trades --------------------------------------------------------

void NetworkSync::IHaveWon(i16 whichWin) {
    ByteBuffer message = packForRefresh();
    sendToAll(iHaveWon, lowByte(whichWin), message);
    // The notice carries the whole board: countries marked before it must not
    // follow as an update, which could reach the host after its next war began.
    changeList = {0};
    if (stateShared) stateShared();
    Timers& timers = game_.ports().timers;
    timers.setEnabled(TimerId::TimerWatch, false);
    timers.setInterval(TimerId::TimerWatch, kWatchdogFirst);
    updateSent = true;
}

void NetworkSync::sendExchange(Battlefield&, i16, std::array<i16, 3> slots) {
    ByteBuffer message{0, 0, lowByte(slots[0]), lowByte(slots[1]), lowByte(slots[2])};
    sendToAll(changeCards, lowByte(game_.state.playerTurn), message);
}

// ---- the watchdog -----------------------------------------------------------------

void NetworkSync::TimerWatch_Timer() {
    if (game_.setup.visible) return;
    Timers& timers = game_.ports().timers;
    timers.setEnabled(TimerId::TimerWatch, false);
    if (game_.seat.networkRole == role::Alone || controlsTurn()) {
        timers.setInterval(TimerId::TimerWatch, kWatchdogFirst);
        return;
    }
    const i16 turn = game_.state.playerTurn;
    kickTheDog(isArmy(turn) ? game_.seat.playerOwner[static_cast<std::size_t>(turn)] : 0);
    timers.setInterval(TimerId::TimerWatch, kWatchdogAgain);
    timers.setEnabled(TimerId::TimerWatch, true);
}

void NetworkSync::kickTheDog(std::int32_t terminal) {
    ByteBuffer message{0, 0, 0};
    if (game_.seat.networkRole == role::Client)
        rmote_.XmitBytes(kHostSocket, byteOf(MessageCode::kickTheDog), lowByte(terminal), message);
    else if (game_.seat.networkRole == role::Host && terminal != 0)
        rmote_.XmitBytes(terminal, byteOf(MessageCode::kickTheDog), lowByte(terminal), message);
}

void NetworkSync::dogYipe(std::int32_t terminal, std::int32_t lastPlr) {
    const GameState& s = game_.state;
    if (game_.setup.visible || isHumanHere(game_, s.playerTurn)) return;
    if (!controlsTurn()) {
        // Every state passes through the host in order, so its own copy is as
        // new as any a client can have seen. Asking the pinging terminal for
        // its copy instead could hand an army a turn it has already passed.
        if (game_.seat.networkRole == role::Host)
            sendRefreshRequested(lastPlr);
        else
            requestRefresh();
    } else if (game_.seat.networkRole == role::Host) {
        kickTheDog(terminal);
    }
}

} // namespace tarkhal
