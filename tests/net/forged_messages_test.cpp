// Forged and malformed messages from a client: each is dropped whole with a
// line in the host's history, passed to no one, and leaves the host's war and
// the connection as they were.
#include "net/net_fixture.h"

#include "net/refresh_message.h"
#include "net/war_messages.h"
#include "setup/setup_packet.h"

#include <algorithm>
#include <functional>

namespace tarkhal::test {
namespace {

using enum MessageCode;

// One country changed, then the turn, the card value, three spare bytes and an empty log.
ByteBuffer updateOf(const GameState& s) {
    // Bytes 2–5 are one entry: country 5, its owner, and units 3 as a little-endian pair. 255 ends
    // the entries. Then come the turn, card value 4, three spare zeros, and 255 for the empty log.
    // Bytes 0 and 1 are the header the tests overwrite.
    return ByteBuffer{0,  0, 5,   static_cast<std::uint8_t>(s.countryOwner[5]),
                      3,  0, 255, static_cast<std::uint8_t>(s.playerTurn),
                      4,  0, 0,   0,
                      255};
}

// Everything of the host that a message could change.
struct HostState {
    // The defaulted == compares every field, so a single changed value anywhere shows up as a
    // failed drop.
    GameState state;
    SetupModel setup;
    std::array<i16, kArmies + 1> owners;
    std::vector<std::uint8_t> log;
    std::int32_t connections;
    bool operator==(const HostState&) const = default;
};

HostState stateOf(Terminal& t) {
    Game& g = t.game();
    return {g.state, g.setup, g.seat.playerOwner, g.eventLog.bytes(), t.rmote.connectionCount};
}

// Every message a client's network side hands on, as its code.
struct Inbox {
    std::vector<std::uint8_t> codes;
    ByteBuffer last;
    void listen(Terminal& t) {
        // Every code from 0 to 17 gets a handler except 16, so any message passed on is seen.
        for (std::uint8_t c = 0; c <= 17; ++c) {
            if (c == 16) continue;
            t.rmote.setHandler(static_cast<MessageCode>(c),
                               [this](SocketNumber, const ByteBuffer& m) {
                                   codes.push_back(m[0]);
                                   last = m;
                                   return true;
                               });
        }
    }
};

class ForgedMessages : public ::testing::Test {
  protected:
    // The war start is delivered before the inboxes listen, so its messages are not counted.
    // Owners are set on the host's seat only: South, terminal 2, holds the army whose turn it is,
    // and North, terminal 1, holds another army.
    void SetUp() override {
        host = &n.host();
        north = &n.join("North");
        south = &n.join("South");
        declareHumanWar(host->table);
        n.deliver(); // the war start reaches the clients
        Game& g = host->game();
        turnArmy = g.state.playerTurn;
        otherArmy = static_cast<i16>(turnArmy % 3 + 1);
        g.seat.playerOwner[static_cast<std::size_t>(turnArmy)] = 2;  // South holds the turn
        g.seat.playerOwner[static_cast<std::size_t>(otherArmy)] = 1; // North holds another army
        northInbox.listen(*north);
        southInbox.listen(*south);
    }

    // Sends the bytes from the client, header and all, and delivers everything.
    void forge(Terminal& from, ByteBuffer message) {
        // Pads to two bytes so code and player can always be read. The header sent is the
        // message's own first bytes, so a row can claim any code and any sender.
        message.resize(std::max<std::size_t>(message.size(), 2));
        const std::uint8_t code = message[0], player = message[1];
        ASSERT_TRUE(from.rmote.XmitBytes(kHostSocket, code, player, message));
        n.deliver();
    }

    Network n;
    Terminal* host = nullptr;
    Terminal* north = nullptr;
    Terminal* south = nullptr;
    i16 turnArmy = 0, otherArmy = 0;
    Inbox northInbox, southInbox;
};

TEST_F(ForgedMessages, AreDroppedWholeAndTheConnectionStaysUsable) {
    GameState& s = host->game().state;
    const auto army = [](i16 a) { return static_cast<std::uint8_t>(a); };
    // Claims and give-ups carry the army's index, the army number less 1.
    const auto index = [](i16 a) { return static_cast<std::uint8_t>(a - 1); };
    const auto edit = [](ByteBuffer m, std::function<void(ByteBuffer&)> change) {
        change(m);
        return m;
    };
    const ByteBuffer refresh =
        edit(packForRefresh(host->game(), kRefreshMedium), [](ByteBuffer& m) { m[0] = 6; });
    // Code 8 with player byte 2: an update in South's name.
    const ByteBuffer update = edit(updateOf(s), [](ByteBuffer& m) { m[0] = 8, m[1] = 2; });
    const ByteBuffer text{1, 0, 'h', 'i', '\r', '\n'};
    // Three cards for the army that has the turn, in slots 1 to 3.
    host->game().state.players[static_cast<std::size_t>(turnArmy)].cards = {0, 1, 2, 3};

    const struct {
        const char* what;
        int from; // 1 North, 2 South (which holds the turn)
        ByteBuffer message;
    } rows[] = {
        // Codes only the host sends.
        {"terminal number", 1, {0, 1, 'T', '\r', '\n'}},
        {"setup screen", 1, edit(ByteBuffer(30, 0), [](ByteBuffer& m) { m[0] = 2; })},
        {"refusal", 1, {3, 0, 1, 0}},
        {"war start", 1, {4, 0}},
        {"cancelled setup", 1, edit(refresh, [](ByteBuffer& m) { m[0] = 11; })},
        {"war settings", 1, {14, 0}},
        // The player byte of a line or an update is the sender's terminal.
        {"public line in another's name", 1, edit(text, [](ByteBuffer& m) { m[1] = 2; })},
        {"private line in another's name", 1, {17, 2, '7', '3', 'h', 'i'}},
        {"update in another's name", 1, edit(update, [](ByteBuffer& m) { m[1] = 2; })},
        // State from a terminal that does not hold the turn, and was not asked.
        {"refresh", 1, refresh},
        {"update", 1, edit(update, [](ByteBuffer& m) { m[1] = 1; })},
        {"win", 1, edit(refresh, [](ByteBuffer& m) { m[0] = 10, m[1] = 1; })},
        {"card trade", 1, {12, army(turnArmy), 1, 2, 3}},
        // Giving up an army the sender does not hold.
        {"give-up of another's army", 1, {5, index(turnArmy), 0}},
        // Layouts, from the terminal that holds the turn.
        {"refresh cut short", 2, ByteBuffer(refresh.begin(), refresh.end() - 2)},
        {"owner 7", 2, edit(refresh, [](ByteBuffer& m) { m[6] = 7; })},
        {"owner 0", 2, edit(refresh, [](ByteBuffer& m) { m[6] = 0; })},
        {"no units", 2, edit(refresh, [](ByteBuffer& m) { m[48] = 0, m[90] = 0; })},
        {"units past the limit", 2, edit(refresh, [](ByteBuffer& m) { m[48] = 1, m[90] = 126; })},
        {"card kind 5", 2, edit(refresh, [](ByteBuffer& m) { m[128] = 5; })},
        {"card after a gap", 2, edit(refresh, [](ByteBuffer& m) { m[128] = 0x10; })},
        {"no army's turn", 2, edit(refresh, [](ByteBuffer& m) { m[158] = 0; })},
        {"army 7's turn", 2, edit(refresh, [](ByteBuffer& m) { m[158] = 7; })},
        {"the turn of an army without a country", 2,
         edit(refresh, [](ByteBuffer& m) { m[158] = 6; })},
        {"mode 4", 2, edit(refresh, [](ByteBuffer& m) { m[159] = 4; })},
        {"country 43 chosen", 2, edit(refresh, [](ByteBuffer& m) { m[160] = 43; })},
        {"refresh rate 3", 2, edit(refresh, [](ByteBuffer& m) { m[162] = 3; })},
        {"log without its end", 2, edit(refresh, [](ByteBuffer& m) { m.back() = 7; })},
        {"unknown event", 2, edit(refresh, [](ByteBuffer& m) { m.back() = 12, m.push_back(255); })},
        {"event cut short", 2, edit(refresh, [](ByteBuffer& m) { m.back() = 2, m.push_back(1); })},
        {"win of kind 3", 2, edit(refresh, [](ByteBuffer& m) { m[0] = 10, m[1] = 3; })},
        // Well-formed states the rules could not play on from.
        {"the war over without a winner", 2,
         edit(refresh, [](ByteBuffer& m) { m[159] = mode::WarWon; })},
        {"a win without a winner", 2,
         edit(refresh, [](ByteBuffer& m) { m[0] = 10, m[1] = 1, m[159] = mode::WarWon; })},
        {"a country of an army not at war", 2, edit(refresh, [](ByteBuffer& m) { m[2] = 4; })},
        {"ten wild cards in every hand", 2,
         edit(refresh, [](ByteBuffer& m) { std::fill(m.begin() + 128, m.begin() + 158, 0x44); })},
        {"a card value of 255", 2, edit(refresh, [](ByteBuffer& m) { m[163] = 255; })},
        {"a mission without missions", 2, edit(refresh, [](ByteBuffer& m) { m[162] |= 4; })},
        {"update handing the turn on", 2,
         edit(update, [&](ByteBuffer& m) { m[7] = static_cast<std::uint8_t>(otherArmy); })},
        {"update to an army not at war", 2, edit(update, [](ByteBuffer& m) { m[3] = 4; })},
        {"update to a card value of 255", 2, edit(update, [](ByteBuffer& m) { m[8] = 255; })},
        {"update of country 43", 2, edit(update, [](ByteBuffer& m) { m[2] = 43; })},
        {"update of country 0", 2, edit(update, [](ByteBuffer& m) { m[2] = 0; })},
        {"country twice", 2,
         edit(update,
              [](ByteBuffer& m) {
                  // Inserts a second entry for country 5 before the end of entries, so one update
                  // names the same country twice.
                  m.insert(m.begin() + 6, {5, 1, 3, 0});
              })},
        {"update to owner 0", 2, edit(update, [](ByteBuffer& m) { m[3] = 0; })},
        {"update to no units", 2, edit(update, [](ByteBuffer& m) { m[4] = 0; })},
        {"update without end of entries", 2, ByteBuffer{8, 2, 5, 1, 3, 0}},
        {"update to army 7's turn", 2, edit(update, [](ByteBuffer& m) { m[7] = 7; })},
        {"update to the turn of an army without a country", 2,
         edit(update, [](ByteBuffer& m) { m[7] = 6; })},
        {"update without its log", 2, edit(update, [](ByteBuffer& m) { m.pop_back(); })},
        {"trade of slot 11", 2, {12, army(turnArmy), 1, 2, 11}},
        {"trade of one slot twice", 2, {12, army(turnArmy), 1, 1, 2}},
        {"trade of empty slots", 2, {12, army(turnArmy), 4, 5, 6}},
        {"trade by army 0", 2, {12, 0, 1, 2, 3}},
        {"trade cut short", 2, {12, army(turnArmy), 1, 2}},
        {"claim of army 7", 1, {5, 6, 1}},
        {"claim without its terminal", 1, {5, 0}},
        {"private line for nobody", 1, {17, 1, '0', '9', 'h', 'i'}},
        {"private line for army 7", 1, {17, 1, '7', '4', 'h', 'i'}},
        {"private line without a mask", 1, {17, 1, 'x', '1', 'h', 'i'}},
        {"refresh request cut short", 1, {7, 0}},
        {"war request cut short", 1, {13, 0}},
        {"watchdog kick cut short", 1, {15, 1}},
    };
    // For each row the host's state and history length are taken before the forged message goes
    // out. Both inboxes are cleared, so anything passed on can be seen.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Terminal& from = row.from == 1 ? *north : *south;
        const HostState before = stateOf(*host);
        const std::size_t historyBefore = host->rmote.model.history.size();
        northInbox.codes.clear();
        southInbox.codes.clear();
        forge(from, row.message);
        // Nothing a message could change has moved, including the event log and the connection
        // count.
        EXPECT_TRUE(stateOf(*host) == before);
        const std::string added = host->rmote.model.history.substr(historyBefore);
        // The history gains exactly one line, and it starts with the drop notice naming the code
        // and the sending terminal.
        EXPECT_EQ(added.find("A message with code " + std::to_string(row.message[0]) +
                             " from terminal " + std::to_string(row.from) + " was dropped"),
                  0u)
            << added;
        EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
        EXPECT_TRUE(northInbox.codes.empty());
        EXPECT_TRUE(southInbox.codes.empty());
        // The connection still carries lines.
        forge(from, edit(text, [&](ByteBuffer& m) { m[1] = static_cast<std::uint8_t>(row.from); }));
        Inbox& other = row.from == 1 ? southInbox : northInbox;
        EXPECT_EQ(other.codes, std::vector<std::uint8_t>{1});
    }
}

TEST_F(ForgedMessages, AClaimInAnotherTerminalsNameIsRefusedToTheSender) {
    const HostState before = stateOf(*host);
    // North claims the army with the turn in terminal 2's name. The host refuses it to North alone
    // with code 3, echoing the army index.
    forge(*north, {5, static_cast<std::uint8_t>(turnArmy - 1), 2});
    EXPECT_TRUE(stateOf(*host) == before);
    ASSERT_EQ(northInbox.codes, std::vector<std::uint8_t>{3});
    EXPECT_EQ(northInbox.last, (ByteBuffer{3, static_cast<std::uint8_t>(turnArmy - 1), 1, 2}));
    EXPECT_TRUE(southInbox.codes.empty());
}

TEST_F(ForgedMessages, ARefreshTheHostAskedForIsTakenOnce) {
    ByteBuffer refresh = packForRefresh(host->game(), kRefreshMedium);
    refresh[0] = 6;
    // The host asks terminal 1 for its state; North receives code 7.
    host->rmote.requestRefreshHost(1);
    n.deliver();
    ASSERT_EQ(northInbox.codes, std::vector<std::uint8_t>{7});
    forge(*north, refresh);
    // The answer that was asked for is passed on to South as a refresh and logs no drop.
    EXPECT_EQ(southInbox.codes, std::vector<std::uint8_t>{6}) << "the answer is passed on";
    EXPECT_FALSE(host->saw("dropped"));
    // The request was used up by the first answer, so the same refresh is now unasked for and is
    // dropped.
    forge(*north, refresh);
    EXPECT_EQ(southInbox.codes.size(), 1u) << "a second answer was not asked for";
    EXPECT_TRUE(host->saw("A message with code 6 from terminal 1 was dropped"));

    // The terminal that holds the turn sends state without being asked.
    forge(*south, refresh);
    EXPECT_EQ(northInbox.codes.back(), 6);
}

TEST_F(ForgedMessages, AClientDropsWhatOnlyAClientSends) {
    const GameState before = north->game().state;
    for (MessageCode c : {setupRequest, requestWar}) {
        ByteBuffer m{0, 0, 0};
        // These are codes only clients send. Sent from the host to terminal 1, North must drop
        // them and call no handler.
        ASSERT_TRUE(host->rmote.XmitBytes(1, byteOf(c), 0, m));
        n.deliver();
        EXPECT_TRUE(north->saw("A message with code " + std::to_string(byteOf(c)) +
                               " from terminal 0 was dropped"));
    }
    EXPECT_TRUE(northInbox.codes.empty());
    EXPECT_TRUE(north->game().state == before);
}

TEST_F(ForgedMessages, AClientDropsStateItCouldNotPlay) {
    Game& h = host->game();
    // Each row is well-formed traffic from the host with one value spoiled. Each must be dropped
    // by the client, with no handler called and its state unchanged.
    ByteBuffer warStart = packOwnerScoreOrder(h);
    warStart[90] = 7; // an owner past the armies
    ByteBuffer warState = packWarSettings(h);
    warState[5] = 0; // a country without units
    warState[47] = 0;
    ByteBuffer state = packForRefresh(h, kRefreshMedium);
    state[159] = 4; // no such mode
    ByteBuffer outside = updateOf(h.state);
    outside[2] = 43;
    // Well-formed, but no war the rules could play: an army with no country
    // dealt holds one, and the war is over with nobody's mission done.
    ByteBuffer strayStart = packOwnerScoreOrder(h);
    strayStart[86] = 4;
    ByteBuffer strayState = packWarSettings(h);
    strayState[86] = 5;
    ByteBuffer over = packForRefresh(h, kRefreshMedium);
    // A victory screen in a war where no army's mission is done.
    over[159] = mode::VictoryShown;
    const struct {
        MessageCode code;
        ByteBuffer message;
    } rows[] = {{ownerScoreOrder, warStart},   {warSettings, warState},
                {MessageCode::refresh, state}, {MessageCode::update, outside},
                {ownerScoreOrder, strayStart}, {warSettings, strayState},
                {MessageCode::refresh, over}};
    const GameState before = north->game().state;
    for (const auto& row : rows) {
        ByteBuffer m = row.message;
        ASSERT_TRUE(host->rmote.XmitBytes(1, byteOf(row.code), 0, m));
        n.deliver();
        EXPECT_TRUE(north->saw("A message with code " + std::to_string(byteOf(row.code)) +
                               " from terminal 0 was dropped"))
            << byteOf(row.code);
    }
    EXPECT_TRUE(northInbox.codes.empty());
    EXPECT_TRUE(north->game().state == before);
}

TEST_F(ForgedMessages, TheHostDropsWhatOnlyTheHostSends) {
    for (MessageCode c :
         {terminalNumber, setupScreen, releasePlayer, ownerScoreOrder, cancelSetup, warSettings}) {
        // Each code only the host sends is refused from North, and the history names that reason.
        forge(*north, {byteOf(c), 1, 0, 0});
        EXPECT_TRUE(host->saw("A message with code " + std::to_string(byteOf(c)) +
                              " from terminal 1 was dropped: only the host sends it"));
    }
    EXPECT_TRUE(southInbox.codes.empty());
}

// Well-formed messages from the clients, on the same war: the host takes each,
// passes on to the other clients what is theirs to see, and lets what carries
// the war stand down its watchdog (until the next turn's state, or for five
// seconds where more of the turn is to come).
using WellFormedMessages = ForgedMessages;

TEST_F(WellFormedMessages, ArePassedOnAndStandTheWatchdogDownAsTheirCodeSays) {
    Game& h = host->game();
    ByteBuffer refresh = packForRefresh(h, kRefreshMedium);
    refresh[0] = byteOf(MessageCode::refresh);
    ByteBuffer win = refresh;
    win[0] = byteOf(MessageCode::iHaveWon);
    win[1] = 1; // won by its mission
    ByteBuffer update = updateOf(h.state);
    update[0] = byteOf(MessageCode::update);
    update[1] = 2;
    // Before each row the host's watchdog is re-enabled at this interval. Runs means it stays
    // enabled at 60000. Off means disabled with the interval untouched. OffForFiveSeconds means
    // disabled with the interval at 5000.
    constexpr int kRunning = 60000; // the watchdog's interval before each message
    enum class Dog { Runs, Off, OffForFiveSeconds };
    const struct {
        const char* what;
        int from; // 1 North, 2 South (which holds the turn)
        ByteBuffer message;
        bool passedOn;
        Dog dog;
    } rows[] = {
        {"public line", 1, {1, 1, 'h', 'i', '\r', '\n'}, true, Dog::Runs},
        {"private line", 1, {17, 1, '7', '3', 'h', 'i'}, true, Dog::Runs},
        {"refresh request", 1, {7, 0, 0}, false, Dog::Runs},
        {"setup request", 1, {9, 0, 0}, false, Dog::Runs},
        {"war request", 1, {13, 0, 0}, false, Dog::Runs},
        {"watchdog kick", 1, {15, 1, 0}, false, Dog::Runs},
        {"refresh", 2, refresh, true, Dog::Off},
        {"update", 2, update, true, Dog::OffForFiveSeconds},
        {"card trade",
         2,
         {12, static_cast<std::uint8_t>(turnArmy), 1, 2, 3},
         true,
         Dog::OffForFiveSeconds},
        {"win", 2, win, true, Dog::OffForFiveSeconds},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        h.ports().timers.setEnabled(TimerId::TimerWatch, true);
        h.ports().timers.setInterval(TimerId::TimerWatch, kRunning);
        // A card trade needs the same three cards in slots 1 to 3 on every terminal. Otherwise the
        // host would refuse the trade and the others could not apply it.
        if (row.message[0] == byteOf(MessageCode::changeCards)) // three cards in slots 1 to 3
            for (Terminal* t : {host, north, south})
                t->game().state.players[static_cast<std::size_t>(turnArmy)].cards = {0, 1, 2, 3};
        Inbox& other = row.from == 1 ? southInbox : northInbox;
        other.codes.clear();
        forge(row.from == 1 ? *north : *south, row.message);
        (void)host->rmote.sendWaitingNow(); // what waits for its turn to leave goes now
        n.deliver();
        EXPECT_FALSE(host->saw("dropped")) << host->rmote.model.history;
        // Passed on means the other client's inbox saw this row's own code; other traffic may
        // arrive with it.
        const bool passed =
            std::find(other.codes.begin(), other.codes.end(), row.message[0]) != other.codes.end();
        EXPECT_EQ(passed, row.passedOn);
        EXPECT_EQ(h.ports().timers.enabled(TimerId::TimerWatch), row.dog == Dog::Runs);
        EXPECT_EQ(h.ports().timers.interval(TimerId::TimerWatch),
                  row.dog == Dog::OffForFiveSeconds ? 5000 : kRunning);
    }
}

// A cancelled setup from the host stands a client's watchdog down for five
// seconds; what else only the host sends leaves it running.
TEST_F(WellFormedMessages, OfTheHostACancelledSetupAloneStandsAClientsWatchdogDown) {
    Game& h = host->game();
    Game& c = north->game();
    const ByteBuffer setup = packSetupScreen(h);
    const struct {
        MessageCode code;
        ByteBuffer message;
        bool running;
    } rows[] = {
        {terminalNumber, {0, 1, 'T', '\r', '\n'}, true},
        {setupScreen, setup, true},
        {releasePlayer, {3, 0, 1, 0}, true},
        {ownerScoreOrder, packOwnerScoreOrder(h), true},
        {warSettings, packWarSettings(h), true},
        {cancelSetup, packForRefresh(h, kRefreshMedium), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.code));
        c.ports().timers.setEnabled(TimerId::TimerWatch, true);
        c.ports().timers.setInterval(TimerId::TimerWatch, 60000);
        northInbox.codes.clear();
        ByteBuffer m = row.message;
        // The host sends to terminal 1 using the message's own player byte as the header.
        ASSERT_TRUE(host->rmote.XmitBytes(1, byteOf(row.code), m[1], m));
        (void)host->rmote.sendWaitingNow();
        n.deliver();
        EXPECT_FALSE(north->saw("dropped")) << north->rmote.model.history;
        EXPECT_EQ(northInbox.codes, std::vector<std::uint8_t>{byteOf(row.code)});
        // Only cancelSetup disables North's watchdog and sets 5000. Every other host message
        // leaves it enabled at 60000.
        EXPECT_EQ(c.ports().timers.enabled(TimerId::TimerWatch), row.running);
        EXPECT_EQ(c.ports().timers.interval(TimerId::TimerWatch), row.running ? 60000 : 5000);
    }
}

} // namespace
} // namespace tarkhal::test
