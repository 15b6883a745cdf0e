#include "arena/network_war.h"

#include "arena/network_table.h"
#include "net/refresh_message.h"
#include "rules/board.h"
#include "rules/card_panel.h"
#include "rules/cards.h"
#include "rules/map_input.h"
#include "rules/missions.h"
#include "rules/turn.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"

namespace tarkhal {

namespace {

const char* const kNames[] = {"Castle", "North", "South"};

std::string where(NetworkTerminal& t) {
    return t.port.localHostName() + ": ";
}

// The host's setup: the armies share the 42 countries; the host's own armies
// show their type, the clients' wait for their claims on "Remote player".
void setUpOnHost(Game& h, const NetworkWarOptions& o) {
    mnuFileNew_Click(h);
    SetupModel& m = h.setup;
    int armies = 0;
    for (i16 type : o.types) armies += type != kNoArmy;
    int left = kCountries, sharing = armies;
    for (std::size_t i = 0; i < kArmies; ++i) {
        m.plrStrt[i] = 0;
        m.playerSelect[i] = kRemotePosition;
        if (o.types[i] == kNoArmy) continue;
        const int share = left / sharing--;
        m.plrStrt[i] = static_cast<i16>(share);
        left -= share;
        if (o.holders[i] == 0) m.playerSelect[i] = positionOfPlayerType(o.types[i]);
    }
    m.plrStrt[6] = static_cast<i16>(armies);
    cardOption_Click(h, o.cardOption);
    setupCheck_Click(h, SetupCheck::Missions, o.missions);
    setupCheck_Click(h, SetupCheck::Capture, o.capture);
    setupCheck_Click(h, SetupCheck::OptimiseDice, o.optimiseDice);
    supplyOption_Click(h, o.supplyOption);
    setFastWar(h, true);
    setFastDice(h, true);
    m.setupChanged = true;
    setupChangeCheck(h);
}

// The player opens the card panel, clicks the first three cards that make a
// set and trades them.
void tradeFirstSet(Game& g) {
    const auto& cards = currentArmy(g.state).cards;
    auto click = [&g](std::size_t slot) {
        const int k = static_cast<int>(slot - 1);
        toggleCardUnderPointer(g, 46 * (k % 5) + 10, k < 5 ? 10 : 110);
    };
    pctCards_Click(g, 10, 10);
    for (std::size_t a = 1; a <= kCardSlots; ++a)
        for (std::size_t b = a + 1; b <= kCardSlots; ++b)
            for (std::size_t c = b + 1; c <= kCardSlots; ++c) {
                // findCardValue may reorder the kinds it is given: copies.
                i16 k1 = cards[a], k2 = cards[b], k3 = cards[c];
                if (k1 == 0 || k2 == 0 || k3 == 0 || findCardValue(g.state, k1, k2, k3) == 0)
                    continue;
                for (std::size_t slot : {a, b, c}) click(slot);
                cmdExchange_Click(g);
                return;
            }
}

// A human at the keyboard who trades when told to, places everything on one
// country and passes.
void humanStep(Game& g) {
    GameState& s = g.state;
    if (s.warStarting || warOver(s) || !isHumanHere(g, s.playerTurn)) return;
    if (s.currentMode == mode::MustTrade) {
        tradeFirstSet(g);
        return;
    }
    if (s.currentMode == mode::Placing && s.playerValue > 0) {
        i16 own = 1;
        while (own < kCountries && s.countryOwner[static_cast<std::size_t>(own)] != s.playerTurn)
            ++own;
        s.transferNmbr = s.playerValue;
        Map1_Click(g, own, 0, 0);
        return;
    }
    cmdEnd_Click(g);
}

// After a refresh is applied, this terminal packs to the very bytes it was
// sent. A terminal the refresh handed the turn to may have begun it (its
// computer player trades cards at once): then the board alone is compared.
std::string compareWithRefresh(const GameState& s, const ByteBuffer& m, bool beganTurn) {
    const std::size_t last = beganTurn ? 128 : kRefreshStateSize;
    ByteBuffer here = packRefreshState(s, m[162] & 3);
    ByteBuffer sent(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(kRefreshStateSize));
    here[0] = sent[0] = 0;
    here[1] = sent[1] = 0;
    here[158] &= 7;
    sent[158] &= 7;
    for (std::size_t k = 2; k < last; ++k)
        if (here[k] != sent[k])
            return "byte " + std::to_string(k) + " of a refresh: " + std::to_string(here[k]) +
                   " here, " + std::to_string(sent[k]) + " sent";
    return {};
}

// The refresh and win handlers, with the comparison after the state is taken.
void compareEveryRefresh(NetworkTerminal& t, NetworkWarResult& r) {
    // A terminal holding the turn ignores a refresh; one still joining keeps its mode.
    auto ignores = [&t] {
        const GameState& s = t.game().state;
        return s.currentMode == mode::Joining ||
               (isArmy(s.playerTurn) && t.game().controlsArmy(s.playerTurn));
    };
    auto check = [&t, &r, ignores](const ByteBuffer& m, bool ignored) {
        if (ignored || !r.fault.empty()) return;
        ++r.refreshesCompared;
        if (std::string f = compareWithRefresh(t.game().state, m, ignores()); !f.empty())
            r.fault = where(t) + f;
    };
    t.rmote.setHandler(MessageCode::refresh,
                       [&t, check, ignores](SocketNumber, const ByteBuffer& m) {
                           const bool ignored = ignores();
                           t.sync.restoreForRefresh(m);
                           check(m, ignored);
                           return true;
                       });
    t.rmote.setHandler(MessageCode::iHaveWon,
                       [&t, check, ignores](SocketNumber, const ByteBuffer& m) {
                           const bool ignored = ignores();
                           t.sync.restoreForRefresh(m);
                           check(m, ignored);
                           gameWon(t.game(), m[1]);
                           return true;
                       });
}

// Counts the states of the war that reach the terminal's handlers, every one
// of which passed the whole-war check on its way in.
void countCheckedStates(NetworkTerminal& t, NetworkWarResult& r) {
    using enum MessageCode;
    for (MessageCode c : {refresh, update, iHaveWon, cancelSetup, ownerScoreOrder, warSettings}) {
        Rmote::Handler inner = t.rmote.handlerOf(c);
        t.rmote.setHandler(c, [&r, inner](SocketNumber sender, const ByteBuffer& m) {
            ++r.statesChecked;
            return !inner || inner(sender, m);
        });
    }
}

} // namespace

NetworkWarResult playNetworkWar(const NetworkWarOptions& o, const std::string& worldFolder) {
    NetworkWarResult r;
    NetworkTable table(worldFolder);
    NetworkTerminal& host = table.host(kNames[0]);
    table.join(kNames[1], kNames[0]);
    table.join(kNames[2], kNames[0]);
    for (auto& t : table.terminals) {
        t->table.random.seed(o.seed * 3 + static_cast<std::uint64_t>(&t - &table.terminals[0]));
        t->rmote.optRefresh_Click(o.refreshRate);
        compareEveryRefresh(*t, r);
        countCheckedStates(*t, r);
    }
    setUpOnHost(host.game(), o);
    // The player's next pointer move over the setup screen, a moment later.
    host.table.clock.waitUntil(host.table.clock.monotonicSeconds() + 1);
    setupChangeCheck(host.game());
    table.deliver();
    for (std::size_t i = 0; i < kArmies; ++i)
        if (o.types[i] != kNoArmy && o.holders[i] != 0)
            claimArmy(table.terminals[static_cast<std::size_t>(o.holders[i])]->game(), i,
                      o.types[i]);
    table.deliver();
    cmdSetupOk_Click(host.game());
    if (!host.game().state.warStarting) {
        r.fault =
            "the host's setup was refused: " +
            (host.table.dialogs.shown.empty() ? std::string() : host.table.dialogs.shown.back());
        return r;
    }
    table.deliver(); // every client deals the same war

    // A client that left plays on alone; the war is the others'.
    auto inWar = [](NetworkTerminal& t) { return t.game().seat.networkRole != role::Alone; };
    auto allOver = [&table, &inWar] {
        for (auto& t : table.terminals)
            if (inWar(*t) && !warOver(t->game().state)) return false;
        return true;
    };
    while (r.fault.empty() && r.steps < o.maxSteps && !allOver()) {
        for (auto& t : table.terminals) humanStep(t->game());
        if (!table.step()) {
            r.fault = "every terminal stands still and the war is not over";
            break;
        }
        ++r.steps;
        if (o.everyStep) o.everyStep(table, r.steps);
        for (auto& t : table.terminals) {
            if (!inWar(*t)) continue;
            const std::string broken = brokenInvariant(t->game().state, t->table.view.anyOn());
            if (!broken.empty() && r.fault.empty()) r.fault = where(*t) + broken;
            if (t->saw("dropped") && r.fault.empty()) r.fault = where(*t) + t->rmote.model.history;
        }
    }
    r.ended = allOver();
    const GameState& h = host.game().state;
    r.winner = h.playerTurn;
    r.winText = h.winText;
    for (auto& t : table.terminals) {
        const GameState& s = t->game().state;
        if (!r.fault.empty() || !r.ended) break;
        if (!inWar(*t)) continue;
        if (s.countryOwner != h.countryOwner || s.playerTurn != h.playerTurn ||
            s.winText != h.winText)
            r.fault = where(*t) + "the war ended otherwise than on the host";
    }
    return r;
}

} // namespace tarkhal
