// Whatever the game writes, it reads back: computer wars across the option
// combinations are saved at every hand-over, and now and then with the setup
// screen open and its boxes emptied, and every file is reopened and compared
// with the record in memory, field by field.
#include "arena/arena_war.h"
#include "arena/war_table.h"
#include "setup/setup_screen.h"
#include "setup/spinners.h"
#include "setup/war_commands.h"
#include "setup/war_file.h"
#include "setup/war_folder.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace tarkhal {
namespace {

struct Tally {
    int positions = 0;
    int fewPlayers = 0; // setupPlayers 0 or 1
};

// The name of the first field in which the two records differ, empty when none.
std::string firstDifference(const WarSettings& a, const WarSettings& b) {
#define TARKHAL_FIELD(f)                                                                           \
    if (!(a.f == b.f)) return #f;
    TARKHAL_FIELD(title)
    TARKHAL_FIELD(description)
    TARKHAL_FIELD(setupStart)
    TARKHAL_FIELD(setupType)
    TARKHAL_FIELD(setupHidden)
    TARKHAL_FIELD(setupCapture)
    TARKHAL_FIELD(setupCards)
    TARKHAL_FIELD(setupMaxCard)
    TARKHAL_FIELD(setupFirstIsPlayer1)
    TARKHAL_FIELD(setupMissions)
    TARKHAL_FIELD(setupSupplyLines)
    TARKHAL_FIELD(setupLimitSupply)
    TARKHAL_FIELD(setupNoSupply)
    TARKHAL_FIELD(setupOptDice)
    TARKHAL_FIELD(setupFastWar)
    TARKHAL_FIELD(setupFastDice)
    TARKHAL_FIELD(setupBorder)
    TARKHAL_FIELD(setupPlayers)
    TARKHAL_FIELD(locked)
    TARKHAL_FIELD(savedInSetup)
    TARKHAL_FIELD(timer1Running)
    TARKHAL_FIELD(timer2Running)
    TARKHAL_FIELD(savedCaptureFlag)
    TARKHAL_FIELD(savedModeValue)
    TARKHAL_FIELD(snapshotScore)
    TARKHAL_FIELD(snapshotOwner)
    TARKHAL_FIELD(snapshotPlayersAtWar)
    TARKHAL_FIELD(snapshotPlayerTurn)
    TARKHAL_FIELD(snapshotCardValue)
    TARKHAL_FIELD(formatMark)
    TARKHAL_FIELD(snapshotIssueCard)
    TARKHAL_FIELD(snapshotPack)
    TARKHAL_FIELD(snapshotCardsUp)
    TARKHAL_FIELD(snapshotMaxCardValue)
    TARKHAL_FIELD(snapshotMissionsOn)
    TARKHAL_FIELD(snapshotSupplyMode)
    TARKHAL_FIELD(snapshotPlaySpeed)
    TARKHAL_FIELD(snapshotBorder)
    TARKHAL_FIELD(snapshotDiceSpeed)
    TARKHAL_FIELD(snapshotOptDice)
    TARKHAL_FIELD(snapshotCardmode)
    TARKHAL_FIELD(setupExtra)
    TARKHAL_FIELD(setupExtraUnits)
    for (std::size_t p = 0; p <= kArmies; ++p) {
        TARKHAL_FIELD(snapshotPlayers[p].name)
        TARKHAL_FIELD(snapshotPlayers[p].color)
        TARKHAL_FIELD(snapshotPlayers[p].liteTexture)
        TARKHAL_FIELD(snapshotPlayers[p].texture)
        TARKHAL_FIELD(snapshotPlayers[p].shadeColor)
        TARKHAL_FIELD(snapshotPlayers[p].displayColor)
        TARKHAL_FIELD(snapshotPlayers[p].cards)
        TARKHAL_FIELD(snapshotPlayers[p].cardKeep)
        TARKHAL_FIELD(snapshotPlayers[p].startCountries)
        TARKHAL_FIELD(snapshotPlayers[p].mission)
        TARKHAL_FIELD(snapshotPlayers[p].playerType)
    }
#undef TARKHAL_FIELD
    return {};
}

// Saves the war, reads the file again and compares.
void saveAndReopen(Battlefield& game, Tally& tally, const std::string& where) {
    ASSERT_TRUE(saveWar(game, "Property war", "Saved at a hand-over", false)) << where;
    const WarSettings& written = game.warSettings;
    const auto bytes = readWarBytes(warFilePath(game.programFolder, "Property war"));
    ASSERT_TRUE(bytes) << where;
    std::string fault;
    auto read = readWarRecord(*bytes, &fault);
    ASSERT_TRUE(read) << where << ": the game refuses its own file at " << fault;
    // Neither the wins waiting for a next turn nor the unused slot 0 of the
    // cards are in the file.
    read->snapshotMissionDoneBits = written.snapshotMissionDoneBits;
    for (std::size_t p = 0; p <= kArmies; ++p)
        read->snapshotPlayers[p].cardKeep[0] = written.snapshotPlayers[p].cardKeep[0];
    EXPECT_EQ(firstDifference(*read, written), "") << where;
    ++tally.positions;
    tally.fewPlayers += written.setupPlayers < 2;
}

class SaveAtHandOver final : public TurnHooks {
  public:
    Tally* tally = nullptr;
    std::string where;
    void saveTurnRecord(Battlefield& game, i16) override { saveAndReopen(game, *tally, where); }
};

// New war pressed during the war: the boxes are clicked down to 0 one at a
// time, the war is saved behind the screen, and Cancel goes back to the war.
void saveOnTheSetupScreen(Game& game, Tally& tally, const std::string& where) {
    mnuFileNew_Click(game);
    for (int k = 0; k < kArmies; ++k) {
        while (game.setup.plrStrt[static_cast<std::size_t>(k)] > 0) {
            pctUpDown_MouseDown(game, k, 20);
            pctUpDown_MouseUp(game, k);
        }
        saveAndReopen(game, tally, where + " on the setup screen");
    }
    cmdSUPcncl_Click(game);
}

ArenaOptions combination(int n) {
    ArenaOptions o;
    const std::array<std::array<i16, kArmies>, 4> armies{{
        {1, 1, 1, 1, 1, 1},
        {2, 0, 1, 0, 2, 0}, // armies 1, 3 and 5
        {2, 1, 4, 2, 0, 0},
        {0, 2, 0, 0, 0, 2},
    }};
    o.playerTypes = armies[static_cast<std::size_t>(n % 4)];
    o.cardOption = static_cast<i16>(n % 3);
    o.capture = n % 2 == 0;
    o.hidden = n % 5 != 0;
    o.supplyOption = static_cast<i16>(n / 3 % 3);
    o.missions = n % 4 >= 2;
    o.missionOptions = {n % 3 != 1, n % 3 != 2, n % 5 == 1, n % 2 == 1};
    o.extraUnits = n % 3 == 0;
    o.extraCount = static_cast<i16>(5 + n * 3);
    o.optimiseDice = n % 2 == 1;
    o.maxCardValue = static_cast<i16>(10 + 10 * (n % 20));
    o.maxTurns = 400;
    return o;
}

TEST(WarFileProperty, EveryWarTheGameSavesReopensAsItWasWritten) {
    Tally tally;
    for (int n = 0; n < 24; ++n) {
        const std::uint64_t seed = 100 + static_cast<std::uint64_t>(n);
        const ArenaOptions options = combination(n);
        auto table = std::make_unique<WarTable>(seed, TARKHAL_BIN_DIR);
        ASSERT_TRUE(table->worldLoaded);
        test::TempFolder folder;
        Game& game = table->game;
        game.programFolder = folder.path.string();
        SaveAtHandOver saver;
        saver.tally = &tally;
        game.hooks.add(saver);
        ASSERT_TRUE(declareArenaWar(game, options)) << "combination " << n;
        i16 lastTurn = 0;
        for (int tick = 0; tick < 200000 && game.state.currentMode != mode::WarWon; ++tick) {
            saver.where = "combination " + std::to_string(n) + ", tick " + std::to_string(tick);
            if (!table->clock.step()) break;
            if (HasFatalFailure()) return;
            if (game.state.warStarting || game.state.playerTurn == lastTurn) continue;
            lastTurn = game.state.playerTurn;
            if (tally.positions % 40 == 1) saveOnTheSetupScreen(game, tally, saver.where);
        }
    }
    std::printf("saved and reopened %d positions, %d of them with fewer than two players on "
                "the setup screen\n",
                tally.positions, tally.fewPlayers);
    EXPECT_GT(tally.fewPlayers, 0);
}

} // namespace
} // namespace tarkhal
