#include "arena/hostile_acts.h"

#include "arena/raw_terminal.h"
#include "net/refresh_message.h"
#include "net/text_message.h"
#include "rules/board.h"
#include "rules/cards.h"

#include <string>
#include <utility>

namespace tarkhal {

namespace {
// Seconds of the clock between two acts, at the most.
constexpr double kMostBetweenActs = 4;
// A flood kept up this long outlasts what a host allows; it comes once, at
// this act, so that the war has had some of everything before.
constexpr double kLongFloodSeconds = 12;
constexpr int kLongFloodAt = 60;
} // namespace

HostileActs::HostileActs(Game& game, SocketPort& port, std::uint64_t seed)
    : game_(game), port_(port), random_(seed) {}

void HostileActs::send(MessageCode code, std::uint8_t player, ByteBuffer message) {
    (void)sendUnpaced(port_, kHostSocket, code, player, std::move(message));
}

void HostileActs::act(double now) {
    if (game_.seat.myTerminal == 0 || port_.state(kHostSocket) != SocketState::Connected) return;
    // Once in each of its own turns, when its states are heard.
    const GameState& s = game_.state;
    const bool myTurn = isArmy(s.playerTurn) && game_.controlsArmy(s.playerTurn) && !s.warStarting;
    if (myTurn && !struckThisTurn_) {
        struckThisTurn_ = true;
        ++acts_;
        impossibleState();
    }
    struckThisTurn_ &= myTurn;
    if (now < floodUntil_) return flood(5);
    if (now < next_) return;
    next_ = now + random_.rnd() * kMostBetweenActs;
    ++acts_;
    const double pick = random_.rnd();
    if (acts_ >= kLongFloodAt && !floodedLong_) {
        floodedLong_ = true;
        floodUntil_ = now + kLongFloodSeconds;
    } else if (pick < 0.35)
        flood(1 + static_cast<int>(random_.rnd() * 300));
    else if (pick < 0.6)
        claim();
    else
        impossibleState();
}

void HostileActs::flood(int messages) {
    const auto me = static_cast<std::uint8_t>(game_.seat.myTerminal);
    for (int k = 0; k < messages; ++k) {
        const double kind = random_.rnd();
        if (kind < 0.4) {
            send(MessageCode::publicMessage, me, textMessage(std::string(200, 'x') + "\r\n"));
        } else if (kind < 0.7) {
            send(MessageCode::kickTheDog, 0, ByteBuffer{0, 0, 0});
        } else {
            send(MessageCode::requestRefresh, 0, ByteBuffer{0, 0, 0});
        }
    }
}

// An army that another terminal holds or whose turn is under way: the host
// refuses the claim. A give-back of an army this terminal does not hold is
// dropped.
void HostileActs::claim() {
    const GameState& s = game_.state;
    const auto me = static_cast<std::uint8_t>(game_.seat.myTerminal);
    for (std::size_t a = 1; a <= kArmies; ++a) {
        const i16 owner = game_.seat.playerOwner[a];
        const bool othersOrUnderWay =
            (owner != 0 && owner != game_.seat.myTerminal) || static_cast<i16>(a) == s.playerTurn;
        if (!othersOrUnderWay || s.players[a].startCountries == 0 || random_.rnd() < 0.5) continue;
        const std::uint8_t claimant =
            owner == game_.seat.myTerminal || random_.rnd() < 0.5 ? me : 0;
        if (owner == game_.seat.myTerminal && claimant == 0)
            continue; // that one is its own to give
        send(MessageCode::claimPlayer, static_cast<std::uint8_t>(a - 1),
             ByteBuffer{0, 0, claimant});
        return;
    }
}

i16 HostileActs::armyNotAtWar() const {
    for (std::size_t a = 1; a <= kArmies; ++a)
        if (game_.state.players[a].startCountries == 0) return static_cast<i16>(a);
    return 0;
}

// The state as it is here, with one thing no war can reach, as a refresh;
// or an update that hands the turn over or gives a country to nobody at war.
void HostileActs::impossibleState() {
    GameState s = game_.state;
    if (!isArmy(s.playerTurn) || s.warStarting) return;
    const auto country = static_cast<std::size_t>(1 + random_.rnd() * kCountries);
    const i16 stranger = armyNotAtWar();
    const int kind = static_cast<int>(random_.rnd() * 7);
    if (kind == 5 || kind == 6) {
        ByteBuffer update{0, 0};
        i16 owner = s.countryOwner[country], turn = s.playerTurn;
        if (kind == 5) {
            do {
                turn = static_cast<i16>(1 + random_.rnd() * kArmies);
            } while (turn == s.playerTurn ||
                     s.players[static_cast<std::size_t>(turn)].startCountries == 0);
        } else if (stranger != 0) {
            owner = stranger;
        }
        update.insert(update.end(),
                      {static_cast<std::uint8_t>(country), lowByte(owner),
                       lowByte(s.countryScore[country]), lowByte(s.countryScore[country] >> 8),
                       kEndOfEntries, lowByte(turn), lowByte(s.currentCardValue), 0, 0, 0});
        send(MessageCode::update, static_cast<std::uint8_t>(game_.seat.myTerminal), update);
        return;
    }
    switch (kind) {
    case 0: // a country of an army not at war, or of nobody
        s.countryOwner[country] = stranger;
        break;
    case 1: // the turn to an army not at war
        s.playerTurn = stranger != 0 ? stranger : i16{0};
        break;
    case 2: // every hand full of wild cards
        for (std::size_t a = 1; a <= kArmies; ++a)
            for (std::size_t k = 1; k <= kCardSlots; ++k) s.players[a].cards[k] = kWild;
        break;
    case 3: // a set worth more than any
        s.currentCardValue = 255;
        break;
    default: // the war over, with nobody's victory on the board
        s.currentMode = mode::WarWon;
        break;
    }
    ByteBuffer refresh = packRefreshState(s, 0);
    send(MessageCode::refresh, 0, refresh);
}

} // namespace tarkhal
