// A war on fake ports for the war-file tests: two armies over the whole map,
// a temporary program folder, turn records taken as the program takes them
// and a view that remembers what the war commands ask for.
#pragma once

#include "model/turn_hooks.h"
#include "model/world.h"
#include "setup/war_commands.h"
#include "setup/war_record.h"
#include "support/fake_ports.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace tarkhal::test {

class WarView final : public View {
  public:
    const SetupModel* setup = nullptr;
    std::string caption;
    Rgb background = kLightGrey;
    bool startTurnAgain = false;
    void setWindowCaption(const std::string& text) override { caption = text; }
    void setWindowBackground(Rgb color) override { background = color; }
    Rgb windowBackground() const override { return background; }
    void enableStartTurnAgain(bool on) override { startTurnAgain = on; }
    bool setupScreenShowing() const override { return setup && setup->visible; }
};

// A folder of its own under the system's temporary folder, gone afterwards.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "tarkhal-wars-XXXXXX").string();
        if (mkdtemp(name.data())) path = name;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string padded(std::string text, std::size_t n) {
    text.resize(n, ' ');
    return text;
}
inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

struct WarGame : FakePorts<WarView> {
    WarRecordHooks hooks;
    Game game{ports()};
    GameState& s = game.state;
    TempFolder folder;

    // Army 1 holds countries 1..12 with 3 units, army 2 the rest with 2; it is
    // army 2's turn. 12 borders 13 and 14, 13 borders 14.
    WarGame() {
        view.setup = &game.setup;
        game.hooks.add(hooks);
        game.programFolder = folder.path.string();
        game.applyLanguage();
        buildContinents(s);
        buildMissions(s, game.phrases);
        for (i16 c = 1; c <= kCountries; ++c) own(c, c <= 12 ? 1 : 2, c <= 12 ? 3 : 2);
        link(12, 13);
        link(12, 14);
        link(13, 14);
        for (std::size_t a = 1; a <= kArmies; ++a) {
            s.players[a].color = rgb(static_cast<int>(a) * 40, 0, 0);
            s.players[a].displayColor = rgb(0, static_cast<int>(a) * 40, 0);
            s.players[a].cardKeep.fill(true);
        }
        s.players[1].startCountries = s.players[2].startCountries = 21;
        s.playersAtWar = 2;
        s.cardsInPack = {0, 14, 14, 14, 2};
        s.optimiseDefenceDice = false;
        s.playerTurn = 2;
        s.currentMode = mode::Placing;
    }

    void own(i16 c, i16 army, i16 units) {
        s.countryOwner[static_cast<std::size_t>(c)] = army;
        s.countryScore[static_cast<std::size_t>(c)] = units;
    }
    void link(i16 a, i16 b) {
        for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
            auto& list = s.countryRecords[static_cast<std::size_t>(x)].neighbours;
            for (std::size_t slot = 1; slot < list.size(); ++slot)
                if (list[slot] == 0) {
                    list[slot] = y;
                    break;
                }
        }
    }
    PlayerRecord& army(i16 a) { return s.players[static_cast<std::size_t>(a)]; }
    // A random value that throws the given face.
    void dice(std::initializer_list<int> faces) {
        for (int v : faces) random.script.push_back(v == 6 ? 0.99 : (v - 1) / 5.0);
    }
    // What the texts of the messages shown so far were.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : dialogs.shown) texts.push_back(m.text);
        return texts;
    }
};

// A Save as dialog that answers with the given title and an Open dialog that chooses one.
struct ScriptedWarDialogs final : WarDialogs {
    Game& game;
    std::string typed, description, chosen;
    bool locked = false;
    int saveAsShown = 0;
    explicit ScriptedWarDialogs(Game& g) : game(g) {}
    std::string showOpen(const std::string&) override { return chosen; }
    SaveAsResult showSaveAs() override {
        ++saveAsShown;
        const SaveAsTitle check = checkSaveAsTitle(game, typed);
        if (check.answer != SaveAsTitle::Save) return {};
        return {check.title, description, locked, check.replaces};
    }
};

} // namespace tarkhal::test
