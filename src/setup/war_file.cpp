/*
 * Turns a WarSettings record into the bytes of a war file and back. writeWarRecord writes the
 * fixed-width title and description, the setup values, the board snapshot and one player record
 * per army slot with length-prefixed names, all in one fixed order. readWarRecord reads exactly
 * that order back, so a change to one side must be made to the other. Reading goes through Fields,
 * which range-checks each value and remembers the first field that fails. Only a record whose
 * fields all pass is then checked as a whole, by restoring its snapshot into a fresh GameState.
 */
#include "setup/war_file.h"

#include "io/byte_reader.h"
#include "io/latin1_text.h"
#include "rules/cards.h"
#include "rules/unit_limit.h"
#include "rules/war_check.h"

#include <algorithm>

namespace tarkhal {

namespace {

// The bytes of a record left for the player names once every fixed-size field is counted.
constexpr std::size_t kNameRoom = kWarRecordLength - kWarRecordFixedBytes;
// With names too long for the record every name is cut to this; seven fit.
constexpr std::size_t kShortName = kNameRoom / (kArmies + 1);

// Converted to Latin-1 first, so the width is one byte per character, then padded with spaces or
// cut to exactly the given number of bytes.
std::string fixedText(const std::string& utf8, std::size_t bytes) {
    std::string latin = utf8ToLatin1(utf8);
    latin.resize(bytes, ' ');
    return latin;
}

// Reads fields and keeps the first one that fails its range.
class Fields {
  public:
    explicit Fields(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // An out-of-range value is still returned, and the record is rejected later through ok(); a
    // read past the end is reported as the record ending early, not as a range fault.
    i16 number(const char* name, int lowest, int highest) {
        const i16 v = in_.i16();
        if (in_.ok() && (v < lowest || v > highest)) fail(name);
        return v;
    }
    // A block of fields of one kind, read at once.
    void numbers(std::span<i16> out, const char* name, int lowest, int highest) {
        in_.i16s(out);
        if (!in_.ok()) return;
        bool outside = false;
        // Every value is checked, and a block with any value out of range fails under one name.
        for (const i16 v : out) outside |= (v < lowest) | (v > highest);
        if (outside) fail(name);
    }
    // Flags are -1/0 and check boxes 0/1; either is taken for either.
    i16 truth(const char* name) { return number(name, -1, 1); }
    i16 any() { return in_.i16(); }
    std::int32_t any32() { return in_.i32(); }
    std::uint8_t u8() { return in_.u8(); }
    std::string text(std::size_t n) { return latin1ToUtf8(in_.bytes(n)); }
    // A 16-bit length, then that many Latin-1 bytes.
    std::string name() {
        const std::uint16_t n = in_.u16();
        return latin1ToUtf8(in_.bytes(n));
    }
    void fail(const char* name) {
        // Only the first fault is kept, so the reported name is the earliest failing check.
        if (fault_.empty()) fault_ = name;
    }
    bool ok() const { return in_.ok() && fault_.empty(); }
    // A record that ends early is reported as such, ahead of any field fault.
    std::string fault() const { return in_.ok() ? fault_ : "the record ends early"; }

  private:
    ByteReader in_;
    std::string fault_;
};

void readPlayer(Fields& f, PlayerRecord& p) {
    p.name = f.name();
    p.color = static_cast<Rgb>(f.any32());
    p.liteTexture = f.truth("liteTexture") != 0;
    (void)f.any32(); // texture: a drawing handle of the run that saved the war
    p.texture = 0;
    p.shadeColor = static_cast<Rgb>(f.any32());
    p.displayColor = static_cast<Rgb>(f.any32());
    // Card counts start at index 1; slot 0 is neither written nor read.
    f.numbers(std::span(p.cards).subspan(1), "cards", 0, 4);
    (void)f.any();
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot)
        p.cardKeep[slot] = f.truth("cardKeep") != 0;
    (void)f.any();
    p.startCountries = f.number("startCountries", 0, kCountries);
    p.mission = f.number("mission", 0, kMissions - 1);
    p.playerType = f.number("playerType", kHuman, kExpertComputer);
}

// `name` is the player's name in Latin-1, cut to fit.
void writePlayer(ByteWriter& w, const PlayerRecord& p, std::string_view name) {
    w.u16(static_cast<std::uint16_t>(name.size()));
    w.bytes(name);
    w.i32(static_cast<std::int32_t>(p.color));
    w.i16(flag(p.liteTexture));
    w.i32(p.texture);
    w.i32(static_cast<std::int32_t>(p.shadeColor));
    w.i32(static_cast<std::int32_t>(p.displayColor));
    w.i16s(std::span(p.cards).subspan(1));
    w.i16(0);
    for (std::size_t slot = 1; slot <= kCardSlots; ++slot) w.i16(flag(p.cardKeep[slot]));
    w.i16(0);
    w.i16(p.startCountries);
    w.i16(p.mission);
    w.i16(p.playerType);
}

// What the fields cannot say alone.
void checkWhole(Fields& f, const WarSettings& r) {
    const int supplyOptions =
        (r.setupSupplyLines != 0) + (r.setupLimitSupply != 0) + (r.setupNoSupply != 0);
    // Exactly one of the three supply flags must be set.
    if (supplyOptions != 1) f.fail("one supply option");
    if (!isModeValue(r.savedModeValue)) f.fail("savedModeValue");
    // The spare country records never take part in a war.
    for (std::size_t c = kCountries + 1; c <= kCountrySlots; ++c)
        if (r.snapshotOwner[c] != 0 || r.snapshotScore[c] != 0) f.fail("a spare country");
    // The snapshot as the war it restores: the same check as a state that
    // arrives from another terminal.
    GameState s;
    restoreSnapshot(r, s);
    // A record holding a war goes through warStateFault; one without a war goes only through
    // cardsFault.
    if (const auto fault = r.holdsWar() ? warStateFault(s) : cardsFault(s)) f.fail(fault->c_str());
}

} // namespace

// True only for the listed mode constants; any other saved mode makes the record fail.
bool isModeValue(int value) {
    static constexpr i16 modes[] = {
        mode::Marker,         mode::Idle,           mode::Placing,
        mode::BoardSetup,     mode::CardPanel,      mode::MustTrade,
        mode::ComputerTrade,  mode::ComputerMark,   mode::ChooseDestination,
        mode::ChooseSource,   mode::MoveMore,       mode::WarWon,
        mode::ComputerPass,   mode::ComputerMove,   mode::VictoryShown,
        mode::ChooseDefender, mode::ChooseAttacker, mode::PickUp,
        mode::Battle,         mode::Withdraw,       mode::AutoThrows,
        mode::Joining};
    return std::find(std::begin(modes), std::end(modes), value) != std::end(modes);
}

std::vector<std::uint8_t> writeWarRecord(const WarSettings& r) {
    ByteWriter w;
    w.reserve(kWarRecordLength);
    w.bytes(fixedText(r.title, kTitleLength));
    w.bytes(fixedText(r.description, kDescriptionLength));
    w.i16s(r.setupStart);
    w.i16s(r.setupType);
    // Twenty values, from setupHidden to savedModeValue, in the order readWarRecord reads them.
    for (i16 v : {r.setupHidden,         r.setupCapture,  r.setupCards,       r.setupMaxCard,
                  r.setupFirstIsPlayer1, r.setupMissions, r.setupSupplyLines, r.setupLimitSupply,
                  r.setupNoSupply,       r.setupOptDice,  r.setupFastWar,     r.setupFastDice,
                  r.setupBorder,         r.setupPlayers,  r.locked,           r.savedInSetup,
                  r.timer1Running,       r.timer2Running, r.savedCaptureFlag, r.savedModeValue})
        w.i16(v);
    // The country arrays start at index 1, as on reading.
    w.i16s(std::span(r.snapshotScore).subspan(1));
    w.i16s(std::span(r.snapshotOwner).subspan(1));
    w.i16(r.snapshotPlayersAtWar);
    // The names come from the phrase table and always fit; should they not,
    // each is cut so that the record still reads back.
    std::array<std::string, kArmies + 1> names;
    std::size_t length = 0;
    for (std::size_t a = 0; a <= kArmies; ++a) {
        names[a] = utf8ToLatin1(r.snapshotPlayers[a].name);
        length += names[a].size();
    }
    // Names stay whole when together they fit; otherwise every name is cut to kShortName bytes,
    // and seven of those can never exceed kNameRoom.
    const std::size_t nameLimit = length > kNameRoom ? kShortName : kNameRoom;
    for (std::size_t a = 0; a <= kArmies; ++a)
        writePlayer(w, r.snapshotPlayers[a], std::string_view(names[a]).substr(0, nameLimit));
    w.i16(r.snapshotPlayerTurn);
    w.i16(r.snapshotCardValue);
    // kFormatMark is always written here, whatever formatMark the record holds.
    w.i32(kFormatMark);
    w.i16(r.snapshotIssueCard);
    for (std::size_t kind = 1; kind <= 4; ++kind) w.i16(r.snapshotPack[kind]);
    for (i16 v : {r.snapshotCardsUp, r.snapshotMaxCardValue, r.snapshotMissionsOn,
                  r.snapshotSupplyMode, r.snapshotPlaySpeed, r.snapshotBorder, r.snapshotDiceSpeed,
                  r.snapshotOptDice, r.snapshotCardmode, r.setupExtra})
        w.i16(v);
    // The extra units are stored as one byte, the only single-byte number in the record.
    w.u8(r.setupExtraUnits);
    return std::move(w.data());
}

std::optional<WarSettings> readWarRecord(std::span<const std::uint8_t> bytes, std::string* fault) {
    // Only the first kWarRecordLength bytes are read; anything after them is ignored.
    Fields f(bytes.first(std::min(bytes.size(), kWarRecordLength)));
    WarSettings r;
    r.title = f.text(kTitleLength);
    r.description = f.text(kDescriptionLength);
    f.numbers(r.setupStart, "setupStart", 0, kCountries);
    f.numbers(r.setupType, "setupType", kHuman, kExpertComputer);
    r.setupHidden = f.truth("setupHidden");
    r.setupCapture = f.truth("setupCapture");
    // The card mode is stored negated, as 0, -1 or -2.
    r.setupCards = f.number("setupCards", -2, 0);
    r.setupMaxCard = f.number("setupMaxCard", 10, 200);
    r.setupFirstIsPlayer1 = f.truth("setupFirstIsPlayer1");
    r.setupMissions = f.truth("setupMissions");
    r.setupSupplyLines = f.truth("setupSupplyLines");
    r.setupLimitSupply = f.truth("setupLimitSupply");
    r.setupNoSupply = f.truth("setupNoSupply");
    r.setupOptDice = f.truth("setupOptDice");
    r.setupFastWar = f.truth("setupFastWar");
    r.setupFastDice = f.truth("setupFastDice");
    r.setupBorder = f.truth("setupBorder");
    // The boxes above 0, so 0 or 1 while the setup screen is being filled in.
    r.setupPlayers = f.number("setupPlayers", 0, kArmies);
    r.locked = f.truth("locked");
    r.savedInSetup = f.truth("savedInSetup");
    r.timer1Running = f.truth("timer1Running");
    r.timer2Running = f.truth("timer2Running");
    r.savedCaptureFlag = f.truth("savedCaptureFlag");
    // Any value is accepted here; checkWhole tests it with isModeValue.
    r.savedModeValue = f.any();
    f.numbers(std::span(r.snapshotScore).subspan(1), "snapshotScore", 0, kMaxUnits);
    f.numbers(std::span(r.snapshotOwner).subspan(1), "snapshotOwner", 0, kArmies);
    r.snapshotPlayersAtWar = f.number("snapshotPlayersAtWar", 0, kArmies);
    // Reads kArmies + 1 player records, the same slots that writeWarRecord writes.
    for (PlayerRecord& p : r.snapshotPlayers) readPlayer(f, p);
    r.snapshotPlayerTurn = f.number("snapshotPlayerTurn", 0, kArmies);
    r.snapshotCardValue = f.number("snapshotCardValue", 0, 200);
    r.formatMark = f.any32(); // never read
    r.snapshotIssueCard = f.truth("snapshotIssueCard");
    for (std::size_t kind = 1; kind <= 4; ++kind)
        r.snapshotPack[kind] =
            f.number("snapshotPack", kFullPack[kind] - kPackShortfall, kFullPack[kind]);
    r.snapshotCardsUp = f.truth("snapshotCardsUp");
    r.snapshotMaxCardValue = f.number("snapshotMaxCardValue", 10, 200);
    r.snapshotMissionsOn = f.truth("snapshotMissionsOn");
    r.snapshotSupplyMode = f.number("snapshotSupplyMode", 0, 2);
    r.snapshotPlaySpeed = f.any(); // the speeds are stored, never restored
    r.snapshotBorder = f.truth("snapshotBorder");
    r.snapshotDiceSpeed = f.any();
    r.snapshotOptDice = f.truth("snapshotOptDice");
    r.snapshotCardmode = f.number("snapshotCardmode", 0, 2);
    r.setupExtra = f.truth("setupExtra");
    r.setupExtraUnits = f.u8();
    // The whole-record check needs every field read and in range, so it runs only when all the
    // fields passed.
    if (f.ok()) checkWhole(f, r);
    if (!f.ok()) {
        // The caller may pass null when it does not want the fault's name.
        if (fault) *fault = f.fault();
        return std::nullopt;
    }
    return r;
}

} // namespace tarkhal
