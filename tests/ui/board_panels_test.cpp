// The board's layout and pointer rules in the main window: the frame's size
// limits and scroll bars, auto scroll within the bars' limits, the country
// under the pointer and its information window, card slots by pointer, the
// information panel's lines, the dice and the speed and pause keys.
#include "display/scroll_math.h"
#include "rules/turn.h"
#include "ui/card_panel.h"
#include "ui/country_info_window.h"
#include "ui/dice_panel.h"
#include "ui/info_panel.h"
#include "ui/test_viewer.h"
#include "window_fixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::click;
using test::mouse;
using test::WindowFixture;

TEST(FrameLayout, GrowsNoFurtherThan800By562AndShowsTheBarsItNeeds) {
    struct Case {
        int w, h, toolbox;
        bool apply;
        int frameW, frameH, hMax, vMax;
        bool hVisible, vVisible;
    };
    const Case cases[] = {
        {800, 562, 30, true, 761, 517, 0, 0, false, false},
        {1200, 900, 30, true, 761, 517, 0, 0, false, false}, // no larger than at 800 x 562
        {800, 562, 0, true, 761, 547, 0, 0, false, false},   // the tool box hidden
        {600, 400, 30, true, 561, 355, 185, 154, true, true},
        {700, 562, 30, true, 661, 517, 85, 0, true, false},
        {199, 500, 30, false, 0, 0, 0, 0, false, false}, // too small: left as it is
        {500, 199, 30, false, 0, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const FrameLayout l = formResize(c.w, c.h, c.toolbox, 15, 15, 836, 589);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " toolbox " << c.toolbox);
        EXPECT_EQ(l.apply, c.apply);
        if (!c.apply) continue;
        EXPECT_EQ(l.frameTop, c.toolbox);
        EXPECT_EQ(l.frameWidth, c.frameW);
        EXPECT_EQ(l.frameHeight, c.frameH);
        EXPECT_EQ(l.hMaximum, c.hMax);
        EXPECT_EQ(l.vMaximum, c.vMax);
        EXPECT_EQ(l.hVisible, c.hVisible);
        EXPECT_EQ(l.vVisible, c.vVisible);
    }
}

TEST(FrameLayout, AutoScrollStepsTenPixelsAndStaysWithinTheLimits) {
    struct Case {
        int pointer, value, nearMargin, farMargin, expected;
    };
    // A frame 500 pixels long over a bar of 0..100.
    const Case cases[] = {
        {45, 10, 40, 40, 0},    // near edge: back 10
        {30, 5, 40, 40, 0},     // not below the minimum
        {200, 10, 40, 40, 10},  // the middle: nothing
        {471, 10, 40, 40, 20},  // far edge: on 10
        {470, 10, 40, 40, 10},  // just inside the far band's edge
        {590, 95, 40, 40, 100}, // not above the maximum
        {487, 10, 30, 24, 20},  // the vertical far band is 24
        {39, 10, 30, 24, 0},    // the vertical near band is 30
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoScrollStep(c.pointer, c.value, 500, c.nearMargin, c.farMargin, 0, 100),
                  c.expected)
            << c.pointer << " at " << c.value;
}

TEST(BoardWindow, ResizeLimitsAndAutoScrollWithinTheBars) {
    WindowFixture f;
    MainWindow& w = f.w();
    auto* frame = w.findChild<QWidget*>(QStringLiteral("Picture1"));
    auto* h = w.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* v = w.findChild<QScrollBar*>(QStringLiteral("VScroll1"));

    // A larger window: the frame takes all of it, and the board, zoomed to
    // fill it, needs no bars.
    w.resize(1200, 1000);
    test::runEventsFor(50);
    EXPECT_EQ(frame->width() + 24 + v->sizeHint().width(), w.centralWidget()->width());
    EXPECT_EQ(frame->height() + 30 + h->sizeHint().height(), w.centralWidget()->height());
    EXPECT_TRUE(h->isHidden());
    EXPECT_TRUE(v->isHidden());
    EXPECT_FALSE(w.action("mnuAutoScroll")->isEnabled());

    // At the start-up size a smaller window scrolls the board.
    w.action("mnuZoomNormal")->trigger();
    w.resize(620, 480);
    test::runEventsFor(50);
    ASSERT_FALSE(h->isHidden());
    ASSERT_FALSE(v->isHidden());
    EXPECT_EQ(h->maximum(), 836 - frame->width() - 90);
    EXPECT_EQ(v->maximum(), 589 - frame->height() - 80);
    EXPECT_TRUE(w.action("mnuAutoScroll")->isEnabled());
    // The play panels keep their distance from the frame's bottom.
    EXPECT_EQ(w.infoPanel()->y(), frame->height() - 113);
    EXPECT_EQ(w.cmdEnd()->y(), frame->height() - 153);

    // The pointer held at the bottom right edge scrolls by tens up to the limits.
    ASSERT_TRUE(w.action("mnuAutoScroll")->isChecked());
    for (int i = 0; i < 60; ++i) {
        const QPoint edge(h->value() + frame->width() - 5, v->value() + frame->height() - 5);
        mouse(f.map(), QEvent::MouseMove, edge);
        EXPECT_LE(h->value(), h->maximum());
        EXPECT_LE(v->value(), v->maximum());
    }
    EXPECT_EQ(h->value(), h->maximum());
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_EQ(f.map()->pos(), QPoint(-h->value(), -v->value()));
    EXPECT_EQ(w.dicePanel()->pos(), QPoint(312 - h->value(), 64 - v->value()));
    EXPECT_EQ(w.cardPanel()->pos(), QPoint(424 - h->value(), 440 - v->value()));
    // Back at the top left edge, down to the minimum, ten at a time.
    const int before = h->value();
    mouse(f.map(), QEvent::MouseMove, QPoint(h->value() + 5, v->value() + 5));
    EXPECT_EQ(h->value(), std::max(before - 10, 0));
    for (int i = 0; i < 60; ++i)
        mouse(f.map(), QEvent::MouseMove, QPoint(h->value() + 5, v->value() + 5));
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(v->value(), 0);

    // Switched off, the map stays where it is.
    w.action("mnuAutoScroll")->trigger();
    mouse(f.map(), QEvent::MouseMove, QPoint(frame->width() - 5, frame->height() - 5));
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(v->value(), 0);
}

TEST(BoardWindow, CountryUnderThePointerCornersAndTheInformationWindow) {
    WindowFixture f;
    MainWindow& w = f.w();
    struct Case {
        int x, y;
        i16 country;
    };
    const Case corners[] = {{10, 10, 38}, {51, 203, 38}, {720, 10, 1}, {697, 203, 1}, {400, 20, 0}};
    for (const Case& c : corners) EXPECT_EQ(w.countryAt(c.x, c.y), c.country) << c.x << "," << c.y;

    GameState& s = f.s();
    s.countryOwner[1] = 2;
    const CountryInformation info = countryInformation(s, f.g().phrases, 1);
    const std::string name = s.countryRecords[1].trimmedName();
    EXPECT_EQ(
        info.title.substr(0, static_cast<std::size_t>(std::max<int>(0, 17 - int(name.size())))),
        std::string(static_cast<std::size_t>(std::max<int>(0, 17 - int(name.size()))), ' '));
    EXPECT_NE(info.title.find(name), std::string::npos);
    EXPECT_EQ(info.text, "Belongs to North America, which has a value of 5 units. Currently "
                         "occupied by The Green Army.");

    // A right click on the sea shows nothing; on a country, its window.
    const i16 modeBefore = s.currentMode;
    test::ModalAnswerer answerer;
    click(f.map(), {400, 20}, Qt::RightButton);
    EXPECT_EQ(answerer.answered, 0);
    click(f.map(), f.pointOn(1), Qt::RightButton);
    EXPECT_GE(answerer.answered, 1);
    EXPECT_EQ(w.countryInfoWindow()->titleLabel()->text(), QString::fromStdString(info.title));
    EXPECT_FALSE(w.countryInfoWindow()->isVisible());
    EXPECT_EQ(s.currentMode, modeBefore); // a right click is no map click
}

// A human army's turn with six cards, face up: five on the first panel and a
// captured one on the second.
void cardsInHand(WindowFixture& f) {
    GameState& s = f.s();
    for (std::size_t c = 1; c <= kCountries; ++c) s.countryOwner[c] = c % 2 ? 1 : 2;
    s.playerTurn = 1;
    s.players[1].playerType = kHuman;
    s.players[1].cards = {0, 1, 2, 3, 4, 1, 2, 0, 0, 0, 0};
    s.players[1].cardKeep.fill(true);
    s.CardsUp = true;
    s.warStarting = false;
    s.pickUp = 0;
    s.currentMode = mode::CardPanel; // the card panel is open
    f.g().setup.chkVultr = true;
    f.w().saveMapUnderSecondCardPanel();
    f.w().drawCardPanel();
    f.w().showSecondCardPanel(true);
}

TEST(BoardWindow, CardsAreChosenByThePointerAndTheGapsChooseNothing) {
    WindowFixture f;
    cardsInHand(f);
    MainWindow& w = f.w();
    GameState& s = f.s();
    ASSERT_TRUE(w.secondCardPanel()->isVisible());
    EXPECT_EQ(w.cardPanel()->shownCard(3), cardFace(3, true));
    EXPECT_EQ(w.secondCardPanel()->shownCard(1), cardFace(2, true));

    struct Case {
        bool second;
        int x;
        int slot; // 0: nothing chosen
    };
    const Case cases[] = {
        {false, 0, 1},   {false, 42, 1},  {false, 43, 0},  {false, 45, 0},  {false, 46, 2},
        {false, 134, 3}, {false, 136, 0}, {false, 180, 4}, {false, 200, 5}, {false, 227, 0},
        {true, 10, 6},   {true, 60, 0}, // slot 7 is empty: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.second ? "second panel x " : "x ") << c.x);
        const auto keepBefore = s.players[1].cardKeep;
        CardPanel* panel = c.second ? w.secondCardPanel() : w.cardPanel();
        click(panel, {c.x, 30});
        EXPECT_EQ(w.cardPointer().y(), c.second ? 130 : 30);
        for (int slot = 1; slot <= kCardSlots; ++slot) {
            const auto i = static_cast<std::size_t>(slot);
            EXPECT_EQ(s.players[1].cardKeep[i], slot == c.slot ? !keepBefore[i] : keepBefore[i])
                << "slot " << slot;
        }
        if (c.slot >= 1 && c.slot <= 5) {
            const auto i = static_cast<std::size_t>(c.slot);
            EXPECT_EQ(w.cardPanel()->shownCard(c.slot),
                      cardFace(s.players[1].cards[i], s.players[1].cardKeep[i]));
        }
    }
    // A chosen card clicked again goes back into the hand, drawn on the upper row.
    EXPECT_FALSE(s.players[1].cardKeep[2]);
    EXPECT_EQ(w.cardPanel()->shownCard(2), cardFace(2, false));
    click(w.cardPanel(), {50, 30});
    EXPECT_TRUE(s.players[1].cardKeep[2]);
    EXPECT_EQ(w.cardPanel()->shownCard(2), cardFace(2, true));

    // Hidden cards out of the card modes show their backs.
    s.CardsUp = false;
    s.currentMode = mode::Placing;
    w.drawCardPanel();
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(w.cardPanel()->shownCard(slot), cardFace(0, true));
}

TEST(BoardWindow, InformationPanelDicePanelAndKeys) {
    WindowFixture f;
    MainWindow& w = f.w();
    GameState& s = f.s();
    const std::vector<std::uint8_t> log{0, 1, 70, 2, 5, 0, 129, 71, 255};
    EXPECT_EQ(replayEvents(log, 0, s, f.g().phrases, w), 8);
    EXPECT_EQ(w.infoPanel()->lines(), QStringList{QStringLiteral("You have 5 units to place.")});

    // Enlarged bold text with its own line breaks, then a phrase too long for
    // one line goes on at a blank instead of running off the panel.
    f.g().recordEvent(evClear, 0, true);
    f.g().recordEvent(evBoldOn);
    f.g().recordEvent(evLarge);
    f.g().recordEvent(evPhrase, 131, true);
    f.g().recordEvent(evNormal);
    f.g().recordEvent(evBoldOff);
    f.g().recordEvent(evPhrase, 75, true);
    const QStringList lines = w.infoPanel()->lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("     YOU MUST"));
    EXPECT_EQ(lines[1], QStringLiteral("  TRADE CARDS"));
    EXPECT_EQ(lines.mid(2).join(QLatin1Char(' ')), QString::fromStdString(f.g().phrases[75]));

    s.diceValues = {0, 6, 3, 0, 5, 2};
    w.drawDice();
    EXPECT_EQ(w.dicePanel()->shown(), s.diceValues);
    w.clearDice();
    EXPECT_EQ(w.dicePanel()->shown(), (std::array<short, 6>{}));

    // The window previews the speed and pause keys.
    auto key = [&w](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
    };
    s.playSpeed = 100;
    key(QStringLiteral("+"));
    EXPECT_EQ(s.playSpeed, 67);
    key(QStringLiteral("-"));
    EXPECT_EQ(s.playSpeed, 100);
    key(QStringLiteral("p"));
    EXPECT_TRUE(s.paused);
    EXPECT_TRUE(w.infoPanel()->lines().join(QString()).contains(QStringLiteral("PAUSED")));
    key(QStringLiteral("P"));
    EXPECT_FALSE(s.paused);
}

TEST(BoardWindow, TheTestViewerComesAndGoesWithItsCommand) {
    WindowFixture f;
    MainWindow& w = f.w();
    updateTestViewer(f.g(), "Start T1");
    EXPECT_EQ(w.testViewer(), nullptr) << "off: built only when first shown";
    f.g().cheats.testViewerOn = true;
    f.s().currentMode = mode::ChooseAttacker;
    f.s().playerTurn = 3;
    updateTestViewer(f.g(), "Start T2");
    TestViewer* viewer = w.testViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisibleTo(viewer->parentWidget()));
    const QStringList shown{viewer->box(0)->text(), viewer->box(1)->text(), viewer->box(4)->text()};
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("21"), QStringLiteral("3"), QStringLiteral("Start T2")}));
    updateTestViewer(f.g(), " ");
    EXPECT_EQ(viewer->box(4)->text(), QStringLiteral("Start T2")) << "a blank checkpoint keeps it";
    f.g().cheats.testViewerOn = false;
    updateTestViewer(f.g(), "End T2");
    EXPECT_FALSE(viewer->isVisibleTo(viewer->parentWidget()));
}

} // namespace
} // namespace tarkhal
