// A network war as two players start it, with two main windows in one process
// joined over TCP on the loopback address: the host listens and sets up the
// war on its setup screen, the client joins, claims an army as a human player
// and plays its first turn by clicks on the map while the host follows.
#include "net/rmote.h"
#include "setup/player_types.h"
#include "setup/spinners.h"
#include "ui/network_window.h"
#include "ui/spinner.h"
#include "ui/transfer_panel.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tarkhal {
namespace {

using test::runEventsFor;
using test::runEventsUntil;

// One terminal: a main window listening, when it hosts, on the loopback address only.
struct Terminal {
    std::unique_ptr<MainWindow> window =
        std::make_unique<MainWindow>(QStringLiteral(TARKHAL_BIN_DIR), ListenOn::Loopback);

    Terminal() {
        window->show();
        window->load();
    }
    Game& g() { return window->game(); }
    GameState& s() { return window->game().state; }
    SetupModel& setup() { return window->game().setup; }

    // The network window, opened from the File menu.
    void openNetworkWindow() { window->action("mnuFileNetwork")->trigger(); }
    template <typename T = QAbstractButton> T* find(const char* name) const {
        T* w = window->networkWindow()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* button) { find(button)->click(); }
    // Types the text over what the box holds.
    void type(const char* box, const QString& text) {
        auto* edit = find<QLineEdit>(box);
        edit->selectAll();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
    }

    // One press and release on a spinner of the setup screen, on its upper or lower half.
    void spin(int k, bool up) {
        Spinner* spinner = window->setupPanel()->spinner(k);
        const QPoint at(kSpinnerWidth / 2, up ? 4 : kSpinnerHeight - 8);
        test::mouse(spinner, QEvent::MouseButtonPress, at);
        test::mouse(spinner, QEvent::MouseButtonRelease, at);
    }
    // The pointer crossing the setup screen, where the setup change check runs.
    void movePointerOverSetup() {
        test::mouse(window->setupPanel(), QEvent::MouseMove, QPoint(4, 4));
    }
    void clickSetup(const char* name) {
        window->setupPanel()->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }

    // A point of country c on the map: the hit nearest the middle of its hits.
    QPoint pointOn(i16 c) {
        const CountryRecord& r = s().countryRecords[static_cast<std::size_t>(c)];
        std::vector<QPoint> hits;
        QPoint sum;
        for (int y = r.mapY; y <= r.mapY + r.height; ++y)
            for (int x = r.mapX; x <= r.mapX + r.width; ++x)
                if (window->countryAt(x, y) == c) {
                    hits.emplace_back(x, y);
                    sum += QPoint(x, y);
                }
        if (hits.empty()) return {-1, -1};
        const QPoint middle = sum / static_cast<int>(hits.size());
        return *std::min_element(hits.begin(), hits.end(), [middle](QPoint a, QPoint b) {
            return (a - middle).manhattanLength() < (b - middle).manhattanLength();
        });
    }
    void clickCountry(i16 c) { test::click(window->mapWidget(), pointOn(c)); }
};

i16 firstCountryOf(const GameState& s, i16 army) {
    for (i16 c = 1; c <= kCountries; ++c)
        if (s.countryOwner[static_cast<std::size_t>(c)] == army) return c;
    return 0;
}

bool sameBoard(const GameState& a, const GameState& b) {
    for (std::size_t c = 1; c <= kCountries; ++c)
        if (a.countryOwner[c] != b.countryOwner[c] || a.countryScore[c] != b.countryScore[c])
            return false;
    return true;
}

struct NetworkWarFlow : ::testing::Test {
    QTemporaryDir settingsDir;
    test::ModalAnswerer boxes;
    std::unique_ptr<Terminal> host, client;

    // Both windows read one settings store: a player who has run the program
    // before, with the High refresh rate. A client plays at its own rate until
    // the first refresh brings the host's, and only the High rate sends each
    // placement as it is made.
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        {
            QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
            s.setValue("settings/language", "0");
            s.setValue("settings/path", TARKHAL_BIN_DIR);
            s.setValue("settings/seeReshuf", "False");
            s.setValue("settings/rfrsRate", "0");
        }
        host = std::make_unique<Terminal>();
        client = std::make_unique<Terminal>();
        ASSERT_TRUE(host->setup().visible);
        ASSERT_TRUE(client->setup().visible);
    }
    void TearDown() override {
        // Everything the terminals said went to their histories; no message box opened.
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('|')).toStdString();
    }
};

TEST_F(NetworkWarFlow, AClientClaimsAnArmyAndPlaysItsTurnWhileTheHostFollows) {
    // The host listens on a port the system picks, and starts its setup: army 1
    // is left to a remote player, army 1 begins, fast war.
    host->openNetworkWindow();
    host->click("optHost");
    host->click("optRefresh0");
    host->type("txtPort", QStringLiteral("0"));
    host->click("cmdConnect");
    ASSERT_EQ(host->g().seat.networkRole, role::Host);
    const std::uint16_t port = host->window->listeningPort();
    ASSERT_NE(port, 0);
    host->spin(9, true);
    ASSERT_EQ(host->setup().playerSelect[0], kRemotePosition);
    host->clickSetup("optPlr1");
    host->clickSetup("chkFast");

    // The client joins; the box takes ports up to 10000, the system's choice is above.
    client->openNetworkWindow();
    client->type("txtRemName", QStringLiteral("127.0.0.1"));
    client->window->rmote().portNumber = port;
    client->click("cmdConnect");
    ASSERT_TRUE(runEventsUntil([&] {
        return client->g().seat.myTerminal == 1 && !client->setup().optRandom;
    })) << client->window->rmote().model.history;
    EXPECT_TRUE(client->setup().chkFast);
    EXPECT_FALSE(client->setup().declareEnabled) << "only the host declares war";
    EXPECT_EQ(client->setup().playerSelect[0], kRemotePosition);
    EXPECT_TRUE(client->setup().playerSelectEnabled[0]) << "army 1 is free";
    EXPECT_FALSE(client->setup().playerSelectEnabled[1]) << "the host plays army 2";

    // The host goes down to three armies with the client watching: each change
    // leaves with the next pointer move over the setup screen.
    for (int step = 0; step < 3; ++step) host->spin(6, false);
    runEventsFor(500); // longer than a refresh interval since the last setup screen went
    host->movePointerOverSetup();
    ASSERT_TRUE(runEventsUntil([&] { return client->setup().plrStrt == host->setup().plrStrt; }));
    EXPECT_EQ(client->setup().plrStrt[6], 3);
    EXPECT_EQ(client->setup().plrStrt[0], 14);

    // The client's spinner takes army 1's list from "Remote player" to
    // "Human"; the claim is made at once here, and the host locks its list.
    client->spin(9, false);
    EXPECT_EQ(client->setup().playerSelect[0], positionOfPlayerType(kHuman));
    EXPECT_EQ(client->g().seat.playerOwner[1], 1);
    ASSERT_TRUE(runEventsUntil([&] { return host->g().seat.playerOwner[1] == 1; }));
    EXPECT_FALSE(host->setup().playerSelectEnabled[0]);
    EXPECT_EQ(host->setup().playerSelect[0], kRemotePosition);

    // The host declares war; both play the board set-up display and deal alike.
    host->clickSetup("cmdSetupOk");
    auto ready = [](Terminal& t) {
        return !t.setup().visible && !t.s().warStarting && t.s().currentMode == mode::Placing &&
               t.s().playerTurn == 1;
    };
    ASSERT_TRUE(runEventsUntil([&] { return ready(*host) && ready(*client); }, 30000))
        << "host mode " << host->s().currentMode << ", client mode " << client->s().currentMode;
    EXPECT_TRUE(sameBoard(host->s(), client->s()));
    EXPECT_EQ(std::count(client->s().countryOwner.begin() + 1,
                         client->s().countryOwner.begin() + 1 + kCountries, 1),
              14);
    EXPECT_EQ(client->s().players[1].playerType, kHuman);
    EXPECT_EQ(host->s().players[1].playerType, kRemotePlayer);

    // The client places its reinforcements on one of its countries, one click
    // at a time and then all the rest at once; the host follows every click.
    const i16 country = firstCountryOf(client->s(), 1);
    ASSERT_NE(country, 0);
    const i16 reinforcements = client->s().playerValue;
    ASSERT_GE(reinforcements, 3);
    const i16 before = client->s().countryScore[static_cast<std::size_t>(country)];
    auto hostFollows = [&] {
        return runEventsUntil([&] {
            return host->s().countryScore[static_cast<std::size_t>(country)] ==
                   client->s().countryScore[static_cast<std::size_t>(country)];
        });
    };
    for (int i = 1; i <= 2; ++i) {
        client->clickCountry(country);
        ASSERT_EQ(client->s().countryScore[static_cast<std::size_t>(country)], before + i);
        EXPECT_TRUE(hostFollows()) << "placement " << i;
    }
    client->window->transferPanel()->button(6)->click(); // "ALL"
    client->clickCountry(country);
    EXPECT_EQ(client->s().playerValue, 0);
    EXPECT_EQ(client->s().countryScore[static_cast<std::size_t>(country)], before + reinforcements);
    EXPECT_TRUE(hostFollows()) << "the rest";
    EXPECT_EQ(host->s().playerTurn, 1);

    // Pass hands the turn to army 2, the host's human player, on both terminals.
    client->window->cmdEnd()->click();
    EXPECT_EQ(client->s().playerTurn, 2);
    ASSERT_TRUE(runEventsUntil([&] { return host->s().playerTurn == 2; }));
    EXPECT_TRUE(sameBoard(host->s(), client->s()));
    EXPECT_GT(host->s().playerValue, 0) << "the host's army has its reinforcements";
    EXPECT_EQ(client->g().seat.networkRole, role::Client);
    EXPECT_EQ(host->window->rmote().connectionCount, 1);
}

} // namespace
} // namespace tarkhal
