// The war file format: where every field lies, a file laid out by hand, a war
// saved in the middle of a turn, and files that must be refused.
#include "setup/war_file.h"

#include "io/latin1_text.h"
#include "rules/map_input.h"
#include "rules/turn.h"
#include "rules/unit_limit.h"
#include "setup/player_types.h"
#include "setup/war_commands.h"
#include "war_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace tarkhal {
namespace {

using test::WarGame;

// Reads a little-endian 16-bit field, low byte first. The cast to i16 turns 0xFFFF into -1, so
// fields stored as -1 compare equal to -1. b.at throws rather than reading past the end when an
// offset is wrong.
i16 i16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<i16>(b.at(at) | (b.at(at + 1) << 8));
}
// Reads a little-endian 32-bit field. The top byte is widened to unsigned before the shift by 24,
// because a byte of 0x80 or more shifted as an int would overflow. For example, 00 00 00 40 gives
// 0x40000000.
std::int32_t i32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b.at(at)) | b.at(at + 1) << 8 |
                                     b.at(at + 2) << 16 |
                                     static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}

// Little-endian fields appended as the table lays them out.
struct Bytes {
    // The bytes in file order. Each call appends to the end, so the fields must be written in
    // exactly the sequence the reader expects.
    std::vector<std::uint8_t> b;
    // Writes a fixed-width text of n bytes. Longer strings are cut at n and shorter ones are
    // padded with blanks, so "Hand made" in 50 bytes is 9 letters and 41 spaces.
    void text(const std::string& s, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : ' ');
    }
    // Two bytes, low first. The masks turn a negative v such as -1 into FF FF.
    void i16(int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    // Four bytes, low first; only the lowest 32 bits of v are kept.
    void i32(std::int64_t v) {
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
    }
};

// A war saved through Save war with recognisable values in every part.
std::vector<std::uint8_t> savedLayoutWar(WarGame& t) {
    // The offsets below read these back: slots 0..5 as the starting countries (21 at 550), slot 6
    // as the players (5 at 600), slot 7 as the maximum card value (60 at 580) and slot 8 as the
    // one-byte extra units (30 at 1432).
    t.game.setup.plrStrt = {21, 21, 0, 0, 0, 0, 5, 60, 30};
    // Only the second and sixth armies are chosen. The file holds them as setupType 1 at 564 and 2
    // at 572, so the stored type is not the list position.
    t.game.setup.playerSelect = {0, 2, 0, 0, 0, 3};
    t.game.setup.cardOption = 2;
    t.game.setup.supplyOption = 2;
    t.game.setup.chkExtra = true;
    t.game.setup.chkBorder = true;
    t.game.setup.savedMode = mode::ChooseDefender;
    // Country 40 goes to army 2 with 11 units, which lands at score offset 614 + 2 × 39.
    t.own(40, 2, 11);
    t.army(1).cards = {0, 1, 2, 4};
    // Slot 0 is unused, and slots 1..10 all hold a card.
    t.army(2).cards = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 2}; // ten after a capture
    t.army(2).mission = 13;
    t.s.missionsOn = true;
    t.army(2).playerType = kSmartComputer;
    t.s.currentCardValue = 8;
    // Index 0 is unused. With the hands above, kinds 1, 2 and 3 each total 14 cards; kind 1, for
    // example, is 10 in the pack, 1 with army 1 and 3 with army 2.
    t.s.cardsInPack = {0, 10, 9, 11, 1};
    t.s.supplyMode = 2;
    t.s.playSpeed = 12;
    EXPECT_TRUE(saveWar(t.game, "Layout war", "Every field in its place", true));
    // The file is the title plus ".tkh" in the fixture's folder.
    return test::fileBytes(t.folder.file("Layout war.tkh"));
}

TEST(WarFile, FieldsLieAtTheOffsetsOfTheTableAndEnglishNamesMake1433Bytes) {
    WarGame t;
    const std::vector<std::uint8_t> b = savedLayoutWar(t);
    // The file size is the fixed part plus the name lengths, so this exact count holds only for
    // these army names.
    ASSERT_EQ(b.size(), 1433u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 50), test::padded("Layout war", 50));
    EXPECT_EQ(std::string(b.begin() + 50, b.begin() + 74), "Every field in its place");
    // The description fills bytes 50..549, so a short text leaves its last byte a blank.
    EXPECT_EQ(b[549], ' ');
    // Army 0's record is 70 bytes with an empty name, and each army takes 70 bytes plus its name,
    // so army 2 starts 70 + 13 after army 1. tail is the last 39 bytes: seventeen 2-byte fields,
    // one 4-byte field and one single byte.
    const std::size_t army1 = 816 + 70, army2 = army1 + 70 + 13, tail = 1433 - 39;
    struct Field {
        const char* what;
        std::size_t offset;
        // The expected values are exact. In this layout a set flag reads -1 in some fields
        // (locked) and 1 in others (setupHidden).
        int value;
    } fields[] = {
        {"setupStart 1", 550, 21},
        {"setupStart 6", 560, 0},
        {"setupType 2", 564, 1},
        {"setupType 6", 572, 2},
        {"setupHidden", 574, 1},
        {"setupCards", 578, -2},
        {"setupMaxCard", 580, 60},
        {"setupLimitSupply", 588, 0},
        {"setupNoSupply", 590, -1},
        {"setupBorder", 598, 1},
        {"setupPlayers", 600, 5},
        {"locked", 602, -1},
        {"savedInSetup", 604, 0},
        {"savedModeValue", 612, 20},
        {"score 1", 614, 3},
        {"score 40", 614 + 78, 11},
        {"score 43", 614 + 84, 0},
        {"owner 12", 714 + 22, 1},
        {"owner 13", 714 + 24, 2},
        {"playersAtWar", 814, 2},
        {"army 0 name length", 816, 0},
        {"army 1 name length", army1, 13},
        {"army 1 card 3", army1 + 2 + 13 + 18 + 4, 4},
        {"army 1 keeps card 1", army1 + 2 + 13 + 40, -1},
        {"army 2 card 10", army2 + 2 + 15 + 18 + 18, 2},
        {"army 2 starts with", army2 + 2 + 15 + 62, 21},
        {"army 2 mission", army2 + 2 + 15 + 64, 13},
        {"army 2 playerType", army2 + 2 + 15 + 66, kSmartComputer},
        {"playerTurn stored a turn back", tail, 1},
        {"currentCardValue", tail + 2, 8},
        {"pack of kind 4", tail + 16, 1},
        {"maxCardValue", tail + 20, 50},
        {"supplyMode", tail + 24, 2},
        {"playSpeed", tail + 26, 12},
        {"cardmode", tail + 34, 1},
        {"setupExtra", tail + 36, -1},
    };
    // Every field is read as signed, so -1 and -2 are checked as written.
    for (const Field& f : fields) EXPECT_EQ(i16At(b, f.offset), f.value) << f.what;
    // The 13-byte name follows its length and keeps its trailing blank.
    EXPECT_EQ(std::string(b.begin() + army1 + 2, b.begin() + army1 + 15), "The Red Army ");
    // The colour follows the name directly.
    EXPECT_EQ(i32At(b, army1 + 15), static_cast<std::int32_t>(rgb(40, 0, 0)));
    // This is the 4-byte field after playerTurn and currentCardValue.
    EXPECT_EQ(i32At(b, tail + 4), 0x40000000);
    // Offset 1432 is tail + 38, the only one-byte field.
    EXPECT_EQ(b[1432], 30); // setupExtraUnits, one byte
}

// A war laid out byte by byte from the table: army 3 holds the Americas and
// Australia, army 5 the rest; army 3 passed last, so army 5 plays next.
Bytes handMadeWar() {
    Bytes f;
    f.text("Hand made", 50);
    f.text("Written byte by byte", 500);
    // Army 3 (index 2) starts with 17 countries, matching the owners below (1..13 and 39..42).
    // Army 5 (index 4) starts with 25 (14..38).
    for (int v : {0, 0, 17, 0, 25, 0}) f.i16(v); // setupStart
    // Only army 5 is a computer on the setup screen; it reopens as playerSelect[4] = 2.
    for (int v : {0, 0, 0, 0, 1, 0}) f.i16(v);   // setupType
    for (int v : {0, 1, -1, 50, -1, 1, -1, 0, 0, 1, 0, 0, 0, 2, 0, 0, -1, 0, 0, 1})
        f.i16(v); // fields 5..24
    // Scores c % 5 + 1 give 1..5 for the 42 countries and 0 for the spare slots 43..50.
    for (int c = 1; c <= 50; ++c) f.i16(c <= 42 ? c % 5 + 1 : 0);
    // The spare slots have owner 0.
    for (int c = 1; c <= 50; ++c) f.i16(c > 42 ? 0 : c <= 13 || c >= 39 ? 3 : 5);
    // playersAtWar is 2: only armies 3 and 5 hold countries.
    f.i16(2);
    // Seven army records, slot 0 included, each 2 + name + 68 bytes.
    for (int a = 0; a <= 6; ++a) {
        const std::string name = a == 3 ? "Alpha " : a == 5 ? "Beta " : "";
        // The name length comes before the name. It is the only variable-width part, so the size
        // is kWarRecordFixedBytes plus 6 + 5.
        f.i16(static_cast<int>(name.size()));
        f.text(name, name.size());
        f.i32(0x123456); // colour, to be set again from this run's palette
        f.i16(0);
        f.i32(7777); // a drawing handle of another run
        f.i32(0);
        f.i32(0);
        // Army 5 holds kind 1 in slot 1 and kind 2 in slot 2. The remaining slots are empty, so
        // the cards are packed from slot 1.
        for (int slot = 1; slot <= 10; ++slot) f.i16(a == 5 && slot <= 2 ? slot : 0);
        f.i16(0);
        // Ten keep flags, all -1.
        for (int slot = 1; slot <= 10; ++slot) f.i16(-1);
        f.i16(0);
        f.i16(a == 3 ? 17 : a == 5 ? 25 : 0);
        f.i16(0);
        f.i16(a == 5 ? kAverageComputer : 0);
    }
    // Opening gives the turn to the next army at war after this one: here army 3 → army 5.
    f.i16(3); // the army whose turn was last
    f.i16(6); // currentCardValue
    f.i32(0x40000000);
    f.i16(0); // boolIssueCard
    // The pack counts of kinds 1..4.
    for (int v : {13, 13, 14, 2}) f.i16(v);
    for (int v : {0, 50, 0, 0, 12, 0, 300, -1, 1, -1}) f.i16(v); // fields 34..43
    // The one-byte extra units, which reopen as plrStrt[8] = 20.
    f.b.push_back(20);
    return f;
}

TEST(WarFile, AFileLaidOutByHandOpensToItsBoard) {
    WarGame t;
    const Bytes f = handMadeWar();
    // The size check catches a builder mistake before the reader sees the bytes.
    ASSERT_EQ(f.b.size(), kWarRecordFixedBytes + 6 + 5);
    test::writeFile(t.folder.file("Hand made.tkh"), f.b);
    // On failure, the first message shown tells why.
    ASSERT_TRUE(openChosenWar(t.game, "Hand made")) << t.messages().front();
    EXPECT_TRUE(t.dialogs.shown.empty());
    for (i16 c : std::initializer_list<i16>{1, 13, 14, 38, 42}) {
        const i16 owner = c <= 13 || c >= 39 ? 3 : 5;
        EXPECT_EQ(t.s.countryOwner[static_cast<std::size_t>(c)], owner) << c;
        EXPECT_EQ(t.s.countryScore[static_cast<std::size_t>(c)], c % 5 + 1) << c;
        EXPECT_EQ(t.s.countryColor[static_cast<std::size_t>(c)], t.army(owner).color) << c;
    }
    EXPECT_EQ(t.s.playerTurn, 5);
    EXPECT_EQ(t.s.currentMode, mode::Placing);
    // Army 5 holds 25 countries: 25 / 3 = 8, plus 5, 3 and 7 for the three continents held whole,
    // for 23 in all.
    EXPECT_EQ(t.s.playerValue, 25 / 3 + 5 + 3 + 7); // Europe, Africa and Asia whole
    EXPECT_EQ(t.army(5).playerType, kAverageComputer);
    EXPECT_EQ(t.army(5).cards[2], 2);
    // The file's colour 0x123456 and handle 7777 are not used.
    EXPECT_EQ(t.army(5).name, "The Purple Army "); // names and colours are this run's
    EXPECT_EQ(t.army(5).color, rgb(200, 0, 0));
    EXPECT_EQ(t.s.playersAtWar, 2);
    EXPECT_EQ(t.s.cardsInPack[3], 14);
    EXPECT_EQ(t.s.supplyMode, 0);
    EXPECT_TRUE(t.s.optimiseDefenceDice);
    // The file holds 12, but the speed stays this run's 100.
    EXPECT_EQ(t.s.playSpeed, 100); // speeds are not restored
    const SetupModel& m = t.game.setup;
    EXPECT_EQ(m.plrStrt[2], 17);
    EXPECT_EQ(m.playerSelect[4], 2); // "Average computer player"
    EXPECT_EQ(m.cardOption, 1);
    EXPECT_FALSE(m.optRandom);
    EXPECT_TRUE(m.chkMissions);
    EXPECT_EQ(m.supplyOption, 0);
    EXPECT_EQ(m.plrStrt[6], 2);
    EXPECT_EQ(m.plrStrt[8], 20);
    EXPECT_TRUE(m.chkExtra);
    EXPECT_FALSE(m.visible);
    EXPECT_EQ(t.view.caption, "Tarkhal - Hand made");
    EXPECT_EQ(trimBlanks(t.game.warSettings.description), "Written byte by byte");
}

// Both wild cards are held when the pack runs out: the rebuilt pack has none,
// and drawing one takes its count to -1, which the next turn record stores.
TEST(WarFile, APackCountBelowZeroAfterAReshuffleSavesAndReopens) {
    WarGame t;
    t.army(1).cards = {0, 4, 4, 1};
    t.s.cardsInPack = {0, 0, 0, 0, 0};
    t.s.boolIssueCard = true;
    // The draws consume the scripted values in order.
    t.random.script.assign(800, 0.0);    // 400 draws of kind 1, none left
    t.random.script.push_back(7.5 / 21); // then the wild card
    cmdEnd_Click(t.game);
    ASSERT_EQ(t.army(2).cards[1], 4);
    // Reading must accept this -1. The refusal cases below reject -18 in the same kind of field.
    ASSERT_EQ(t.s.cardsInPack[4], -1);
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0);
    cmdEnd_Click(t.game); // army 1 passes: the record holds the count
    ASSERT_TRUE(saveWar(t.game, "Reshuffled", "", false));

    WarGame again;
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "Reshuffled"));
    EXPECT_EQ(again.s.cardsInPack[4], -1);
    EXPECT_TRUE(again.dialogs.shown.empty());
}

TEST(WarFile, AWarSavedInTheMiddleOfATurnReopensAtTheStartOfThatTurn) {
    WarGame t;
    cmdEnd_Click(t.game); // army 2 passes: army 1's turn begins and its record is taken
    ASSERT_EQ(t.s.playerTurn, 1);
    // These are taken right after the hand-over, so they match the turn record. The attacks below
    // change only the live board.
    const auto owners = t.s.countryOwner;
    const auto scores = t.s.countryScore;
    const i16 reinforcements = t.s.playerValue;
    tfRateAll_Click(t.game);
    Map1_Click(t.game, 12, 0, 0); // every reinforcement onto 12, then attack 13
    Map1_Click(t.game, 13, 0, 0);
    Map1_Click(t.game, 12, 0, 0);
    t.dice({6, 6, 6, 1, 1});
    Map1_Click(t.game, 13, 0, 0);
    ASSERT_EQ(t.s.countryOwner[13], 1);
    // A save in mid-turn writes the start-of-turn record, so the file has the usual size.
    ASSERT_TRUE(saveWar(t.game, "Middle of a turn", "Army 1 has conquered", false));
    EXPECT_EQ(test::fileBytes(t.folder.file("Middle of a turn.tkh")).size(), 1433u);

    WarGame again;
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "Middle of a turn"));
    EXPECT_EQ(again.s.countryOwner, owners);
    EXPECT_EQ(again.s.countryScore, scores);
    EXPECT_EQ(again.s.playerTurn, 1);
    EXPECT_EQ(again.s.playerValue, reinforcements);
    EXPECT_EQ(again.s.currentMode, mode::Placing);
    // No card is owed on reopening: the record comes from before the conquest.
    EXPECT_FALSE(again.s.boolIssueCard);
    EXPECT_EQ(getWarName(again.game), "Middle of a turn");
    EXPECT_EQ(again.game.warSettings.snapshotOwner, owners);
    EXPECT_TRUE(again.view.startTurnAgain);
}

TEST(WarFile, TextsAreOneLatin1ByteACharacterInTheFile) {
    WarGame t;
    // The literal is split after the euro sign, because otherwise the hex escape \xac would
    // swallow the following 5.
    ASSERT_TRUE(saveWar(t.game, "Guerra \xc3\xa8 bella",
                        "Caf\xc3\xa9 \xe2\x82\xac"
                        "5",
                        false));
    const auto b = test::fileBytes(t.folder.file("Guerra \xc3\xa8 bella.tkh"));
    ASSERT_EQ(b.size(), 1433u);
    // "Guerra " is 7 bytes, so è sits at byte 7. Its UTF-8 pair C3 A8 becomes the single Latin-1
    // byte E8.
    EXPECT_EQ(b[7], 0xE8);
    EXPECT_EQ(b[50 + 3], 0xE9);
    // The bytes are "Caf", then é at 3, a blank at 4 and the euro at 5.
    EXPECT_EQ(b[50 + 5], '?'); // the euro sign has no Latin-1 byte
    WarGame again;
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "Guerra \xc3\xa8 bella"));
    EXPECT_EQ(getWarName(again.game), "Guerra \xc3\xa8 bella");
    // The description comes back as UTF-8 with the '?' kept; trimBlanks drops the padding.
    EXPECT_EQ(trimBlanks(again.game.warSettings.description), "Caf\xc3\xa9 ?5");
}

// The game saves a war at its victory display too: whoever's turn the record
// names, the army that holds the world has won it.
TEST(WarFile, AWarWithTheWholeWorldInOneArmyOpensAsItsVictory) {
    WarGame t;
    // Every country goes to army 1 with 2 units.
    for (i16 c = 1; c <= kCountries; ++c) t.own(c, 1, 2);
    t.s.playerTurn = 1;
    ASSERT_TRUE(saveWar(t.game, "World taken", "", false));
    ASSERT_EQ(t.game.warSettings.snapshotPlayerTurn, 0); // the record before army 1's turn

    WarGame again;
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "World taken"));
    EXPECT_EQ(again.s.currentMode, mode::WarWon);
    EXPECT_NE(again.s.winText.find(again.game.phrases[100]), std::string::npos);
    // rfind at position 0 checks that the text starts with the winner's name.
    EXPECT_EQ(again.s.winText.rfind(again.army(1).name, 0), 0u);
}

TEST(WarFile, AnExpertArmyIsStoredAsType5AndOpensAgain) {
    WarGame t;
    t.game.setup.playerSelect = {0, kExpertPosition, 0, 0, 0, 0};
    t.army(2).playerType = kExpertComputer;
    ASSERT_TRUE(saveWar(t.game, "Expert war", "", false));
    const auto b = test::fileBytes(t.folder.file("Expert war.tkh"));
    // Offset 564 is the second setupType slot.
    EXPECT_EQ(i16At(b, 564), kExpertComputer); // setupType of army 2

    WarGame again;
    again.game.programFolder = t.game.programFolder;
    ASSERT_TRUE(openChosenWar(again.game, "Expert war"));
    EXPECT_EQ(again.army(2).playerType, kExpertComputer);
    EXPECT_EQ(again.game.setup.playerSelect[1], kExpertPosition);
}

// A valid record's bytes with one 16-bit field replaced.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> b, std::size_t at, int value) {
    // b is taken by value, so each case patches its own copy of the good record. at throws for an
    // offset past the end.
    b.at(at) = static_cast<std::uint8_t>(value & 0xFF);
    b.at(at + 1) = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    return b;
}

TEST(WarFile, BrokenFilesAreRefusedAndChangeNothing) {
    WarGame source;
    const std::vector<std::uint8_t> good = savedLayoutWar(source);
    // Army 2's name has 15 letters and army 3's has 14, so army2 + 17 and army3 + 16 point just
    // past their names. Army card slot 1 is at name end + 18.
    const std::size_t army1 = 886, army2 = army1 + 83, army3 = army2 + 85, tail = 1433 - 39;
    std::mt19937 noise(7);
    std::vector<std::uint8_t> random(1433);
    for (auto& v : random) v = static_cast<std::uint8_t>(noise());
    // Example of a case: 11 cards of kind 1 in the pack plus the 4 held make 15, above the 14 of a
    // kind. Likewise a card value of 55 exceeds the 50 at tail + 20.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the armies", {good.begin(), good.begin() + 1000}},
        {"one byte short", {good.begin(), good.end() - 1}},
        {"random bytes", random},
        {"starting countries 43", patched(good, 552, 43)},
        {"player type 6 on the setup screen", patched(good, 570, 6)},
        {"card option 1", patched(good, 578, 1)},
        {"maximum card value 5", patched(good, 580, 5)},
        {"flag 2", patched(good, 602, 2)},
        {"no supply option", patched(good, 590, 0)},
        {"two supply options", patched(good, 588, -1)},
        {"players 7", patched(good, 600, 7)},
        {"remembered mode 4", patched(good, 612, 4)},
        {"negative score", patched(good, 614 + 10, -3)},
        {"owner 7", patched(good, 714 + 30, 7)},
        {"owner -1", patched(good, 714 + 98, -1)},
        {"a country of a war without owner", patched(good, 714 + 40, 0)},
        {"a country of a war without units", patched(good, 614 + 40, 0)},
        {"players at war 9", patched(good, 814, 9)},
        {"name longer than the record", patched(good, army1, 600)},
        {"card kind 5 in slot 10", patched(good, army2 + 17 + 18 + 18, 5)},
        {"card kind -1 in slot 1", patched(good, army1 + 15 + 18, -1)},
        {"mission 14", patched(good, army2 + 17 + 64, 14)},
        {"player type 6 in the record", patched(good, army2 + 17 + 66, 6)},
        {"playerTurn 7", patched(good, tail, 7)},
        {"pack of kind 1 above 14", patched(good, tail + 10, 15)},
        {"two wild cards too many", patched(good, tail + 16, 4)},
        {"supplyMode 3", patched(good, tail + 24, 3)},
        {"cardmode 3", patched(good, tail + 34, 3)},
        // What each field allows but a war cannot hold.
        {"a card after an empty slot", patched(good, army1 + 33, 0)},
        {"more cards of kind 1 than the pack had", patched(good, tail + 10, 11)},
        {"a pack count lower than a reshuffle leaves", patched(good, tail + 10, -18)},
        {"a card value above the maximum", patched(good, tail + 2, 55)},
        {"units on a spare country", patched(good, 614 + 84, 5)},
        {"more units on a country than it can hold", patched(good, 614 + 20, kMaxUnits + 1)},
        {"an owner of a spare country", patched(good, 714 + 84, 1)},
        {"countries of an army with no starting countries",
         patched(patched(good, army1 + 15 + 62, 0), army3 + 16 + 62, 21)},
        {"more armies at war than have starting countries", patched(good, 814, 3)},
        {"an army that must wipe out itself", patched(good, army2 + 17 + 64, 2)},
        {"a wipe-out of an army not at war", patched(good, army2 + 17 + 64, 4)},
        {"a mission with missions off", patched(good, tail + 22, 0)},
    };
    // A turn is ended first, so a record exists that a failed open must leave untouched.
    for (const Case& c : cases) {
        WarGame t;
        cmdEnd_Click(t.game);
        test::writeFile(t.folder.file("Broken.tkh"), c.bytes);
        const WarSettings record = t.game.warSettings;
        const GameState before = t.s;
        const SetupModel setupBefore = t.game.setup;
        // Every broken file gives this one message and the title "File error".
        EXPECT_FALSE(openChosenWar(t.game, "Broken")) << c.what;
        EXPECT_EQ(t.messages(),
                  std::vector<std::string>{"Broken has been corrupted and cannot be opened."})
            << c.what;
        EXPECT_EQ(t.dialogs.shown.at(0).title, "File error");
        EXPECT_TRUE(t.game.warSettings == record) << c.what;
        EXPECT_EQ(t.s.countryOwner, before.countryOwner) << c.what;
        EXPECT_EQ(t.s.countryScore, before.countryScore) << c.what;
        EXPECT_EQ(t.s.players, before.players) << c.what;
        EXPECT_EQ(t.s.playerTurn, before.playerTurn) << c.what;
        EXPECT_EQ(t.s.playerValue, before.playerValue) << c.what;
        EXPECT_EQ(t.game.setup.plrStrt, setupBefore.plrStrt) << c.what;
        EXPECT_EQ(t.game.setup.visible, setupBefore.visible) << c.what;
    }
}

// Truncations at every offset are refused; random flips never crash the reader,
// and whatever it accepts writes back to the same record.
TEST(WarFile, TruncationsAndByteFlipsNeverGetPastTheChecks) {
    WarGame source;
    const std::vector<std::uint8_t> good = savedLayoutWar(source);
    // Every prefix from 0 to 1432 bytes must be refused; n = 0 covers the empty file.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(readWarRecord(std::span(good).first(n))) << "cut at " << n;
    std::mt19937 noise(2024);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint8_t> b = good;
        // One to three flips per round. XOR with 1..255 always changes the byte.
        const int flips = 1 + static_cast<int>(noise() % 3);
        for (int k = 0; k < flips; ++k)
            b[noise() % b.size()] ^= static_cast<std::uint8_t>(1 + noise() % 255);
        auto record = readWarRecord(b);
        if (!record) continue;
        ++accepted;
        // A record the reader accepts must be written and read back equal; formatMark is left out
        // of the comparison.
        const auto again = readWarRecord(writeWarRecord(*record));
        ASSERT_TRUE(again) << "round " << round;
        record->formatMark = again->formatMark;
        EXPECT_TRUE(*again == *record) << "round " << round;
    }
    EXPECT_GT(accepted, 0); // flips in the texts and the colours are harmless
}

} // namespace
} // namespace tarkhal
