// Two games in one process joined over real TCP on the loopback address, each
// with its own socket port, network side and network window, as the program
// has them: joining and numbering, a public line, and both ways of leaving.
#include "model/memory_settings.h"
#include "net/join_order.h"
#include "net/rmote.h"
#include "net/text_message.h"
#include "net/transport/notified_port.h"
#include "support/fake_ports.h"
#include "ui/network_window.h"
#include "ui/qt_ports.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarkhal {
namespace {

using test::runEventsUntil;

// The program's clock, timers and event loop; no war runs, so only the
// network's timer ticks.
struct TcpTerminal {
    Rng random{1};
    QtTimers timers;
    QtClock clock;
    MemorySettings settings;
    test::RecordingDialogs dialogs;
    QtEventPump events;
    View view;
    Game game{Ports{random, timers, clock, settings, dialogs, events, view}};
    NotifiedPort port{ListenOn::Loopback};
    NetworkWindow window{nullptr, kEnglish};
    Rmote rmote{game, port, window};

    TcpTerminal() {
        game.phrases.build(kEnglish);
        window.attach(rmote);
        rmote.Form_Load();
        handleJoinOrder(rmote, game);
    }
    bool saw(const std::string& line) const {
        return rmote.model.history.find(line) != std::string::npos;
    }
};

struct NetworkTcp : ::testing::Test {
    std::unique_ptr<TcpTerminal> host = std::make_unique<TcpTerminal>();
    TcpTerminal client;

    // The host listens where the system lets it, the client joins it there.
    void join() {
        host->game.setup.plrStrt = {21, 21, 0, 0, 0, 0, 2, 50, 20};
        host->rmote.optHost_Click();
        host->rmote.portNumber = 0;
        host->rmote.cmdConnect_Click();
        ASSERT_EQ(host->game.seat.networkRole, role::Host);
        ASSERT_NE(host->port.localPort(), 0);

        client.rmote.txtRemName_Change("127.0.0.1");
        client.rmote.portNumber = host->port.localPort();
        client.rmote.cmdConnect_Click();
        ASSERT_EQ(client.game.seat.networkRole, role::Client);
        ASSERT_TRUE(runEventsUntil([&] {
            return client.saw(" >> Your are Terminal 1") && client.game.seat.myTerminal == 1 &&
                   host->saw("Terminal 1 has connected.");
        })) << host->rmote.model.history
            << client.rmote.model.history;
        EXPECT_EQ(host->rmote.connectionCount, 1);
        EXPECT_TRUE(client.saw("Connection established."));
    }
};

TEST_F(NetworkTcp, AClientJoinsSpeaksAndLeaves) {
    join();
    // The setup screen the client asked for came whole and was taken.
    EXPECT_TRUE(
        runEventsUntil([&] { return client.game.setup.plrStrt == host->game.setup.plrStrt; }));
    EXPECT_FALSE(client.saw("dropped")) << client.rmote.model.history;
    EXPECT_FALSE(host->saw("dropped")) << host->rmote.model.history;

    SocketNumber from = -1;
    std::string heard;
    host->rmote.setHandler(MessageCode::publicMessage,
                           [&](SocketNumber sender, const ByteBuffer& message) {
                               from = sender;
                               heard = messageText(message);
                               return true;
                           });
    EXPECT_TRUE(client.rmote.XmitString(0, static_cast<std::uint8_t>(MessageCode::publicMessage),
                                        static_cast<std::uint8_t>(client.game.seat.myTerminal),
                                        "hello\r\n"));
    ASSERT_TRUE(runEventsUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(heard, "hello\r\n");

    client.rmote.disConnect(true);
    EXPECT_EQ(client.game.seat.networkRole, role::Alone);
    ASSERT_TRUE(runEventsUntil([&] { return host->saw("Terminal 1 has disconnected."); }))
        << host->rmote.model.history;
    EXPECT_EQ(host->game.seat.networkRole, role::Host) << "the host listens on";
    EXPECT_EQ(host->port.state(1), SocketState::Closed);
}

TEST_F(NetworkTcp, AClientWhoseHostQuitsPlaysOnAlone) {
    join();
    host.reset();
    ASSERT_TRUE(runEventsUntil([&] { return client.saw("Connection has been lost."); }))
        << client.rmote.model.history;
    EXPECT_EQ(client.game.seat.networkRole, role::Alone);
    EXPECT_EQ(client.game.seat.myTerminal, 0);
    EXPECT_EQ(client.port.state(kHostSocket), SocketState::Closed);
    EXPECT_EQ(client.rmote.model.connectButton, ConnectButton::Connect);
    EXPECT_TRUE(client.rmote.model.settingsEnabled);
}

} // namespace
} // namespace tarkhal
