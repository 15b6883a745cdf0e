// A war on fake ports for the rule tests: a view and hooks that record what
// the rules ask for, a hand-made map, and scripted dice.
#pragma once

#include "model/turn_hooks.h"
#include "model/world.h"
#include "setup/board_timer.h"
#include "support/fake_ports.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace tarkhal::test {

// Records what the rules send to the screen, so tests can read it back instead of drawing.
class RecordingView final : public View {
  public:
    std::vector<EventPiece> pieces;
    bool attack = false, move = false, pass = false;
    bool cardButtons = false;
    bool reshuffleNotice = true;
    // This is returned by showInformation as the pop-up's answer.
    bool dontShowAnswer = false;
    std::vector<std::pair<std::string, std::string>> popUps; // title, text

    void drawPiece(const EventPiece& piece) override {
        // A Clear piece empties the list and is then kept itself, so after a clear the list starts
        // with that piece.
        if (piece.kind == EventPiece::Clear) pieces.clear();
        pieces.push_back(piece);
    }
    void setTurnButtons(bool a, bool m, bool p) override {
        attack = a;
        move = m;
        pass = p;
    }
    void enableAttackButton(bool on) override { attack = on; }
    void showCardButtons(bool shown) override { cardButtons = shown; }
    // The two flags are ignored; only the title and text are recorded.
    bool showInformation(const std::string& title, const std::string& text, bool, bool) override {
        popUps.emplace_back(title, text);
        return dontShowAnswer;
    }
    bool reshuffleNoticeOn() const override { return reshuffleNotice; }
    void setReshuffleNoticeOn(bool on) override { reshuffleNotice = on; }

    // The information panel's text, pieces joined.
    std::string text() const {
        std::string all;
        for (const EventPiece& p : pieces) {
            all += p.text;
            // A line break follows a piece marked lineEnd and a NewLine piece, and nothing else.
            if (p.lineEnd || p.kind == EventPiece::NewLine) all += '\n';
        }
        return all;
    }
};

// Counts and lists each hook call, in call order, without acting on the battlefield.
class RecordingHooks final : public TurnHooks {
  public:
    int victoryStarts = 0;
    int computerStarts = 0;
    std::vector<i16> winNotices;
    std::vector<i16> turnRecords;
    void startVictoryDisplay(Battlefield&) override { ++victoryStarts; }
    void startComputerTurn(Battlefield&) override { ++computerStarts; }
    void sendWinNotice(Battlefield&, i16 kind) override { winNotices.push_back(kind); }
    void saveTurnRecord(Battlefield&, i16 army) override { turnRecords.push_back(army); }
};

// The ports come from the base class and hooks is declared before game, so both exist when game is
// built.
struct RulesGame : FakePorts<RecordingView> {
    RecordingHooks hooks;
    Game game{ports()};
    // This is declared after game, so it is bound to an already constructed state.
    GameState& s = game.state;

    RulesGame() {
        game.hooks.add(hooks);
        // Only Timer1 is routed to the rules; other timers fire with no effect.
        clock.setHandler([this](TimerId id) {
            if (id == TimerId::Timer1) Timer1_Timer(game);
        });
        // The language must be applied first, because buildMissions reads game.phrases.
        game.applyLanguage();
        buildContinents(s);
        buildMissions(s, game.phrases);
        // Army 2 holds the world with one unit everywhere; tests hand out the rest.
        for (i16 c = 1; c <= kCountries; ++c) own(c, 2, 1);
        // Armies are numbered from 1. Every army starts keeping all its cards and counts 7 start
        // countries.
        for (i16 a = 1; a <= kArmies; ++a) {
            s.players[static_cast<std::size_t>(a)].cardKeep.fill(true);
            s.players[static_cast<std::size_t>(a)].startCountries = 7;
        }
        // Army 1 begins placing with nothing to place.
        s.playerTurn = 1;
        s.currentMode = mode::Placing;
        s.playerValue = 0;
    }

    void own(i16 c, i16 army, i16 units) {
        s.countryOwner[static_cast<std::size_t>(c)] = army;
        s.countryScore[static_cast<std::size_t>(c)] = units;
    }
    i16 units(i16 c) const { return s.countryScore[static_cast<std::size_t>(c)]; }
    i16 owner(i16 c) const { return s.countryOwner[static_cast<std::size_t>(c)]; }

    // Makes a and b neighbours, each in the other's list.
    void link(i16 a, i16 b) {
        addNeighbour(a, b);
        addNeighbour(b, a);
    }
    // Slot 0 is skipped. b goes into the first empty slot, or nothing happens if it is already
    // listed, so there are no duplicates. A full list takes nothing.
    void addNeighbour(i16 a, i16 b) {
        auto& list = s.countryRecords[static_cast<std::size_t>(a)].neighbours;
        for (std::size_t slot = 1; slot < list.size(); ++slot)
            if (list[slot] == 0 || list[slot] == b) {
                list[slot] = b;
                return;
            }
    }

    // A random value that throws the given face.
    static double face(int v) { return v == 6 ? 0.99 : (v - 1) / 5.0; }
    void script(std::initializer_list<double> values) {
        for (double v : values) random.script.push_back(v);
    }
    // Faces are appended after any scripted values: face(1) gives 0.0, face(4) gives 0.6 and
    // face(6) gives 0.99.
    void dice(std::initializer_list<int> faces) {
        for (int v : faces) random.script.push_back(face(v));
    }

    PlayerRecord& army(i16 a) { return s.players[static_cast<std::size_t>(a)]; }
    bool timerOn(TimerId id) const { return clock.enabled(id); }
};

} // namespace tarkhal::test
