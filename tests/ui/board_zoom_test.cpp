// The board zoomed to fill the window, by the menus and Ctrl with the wheel,
// at both densities: where the pointer lands, what is built again, where the
// panels go, and the keyboard's focus mark.
#include "display/board_zoom.h"
#include "display/country_focus.h"
#include "ui/card_panel.h"
#include "ui/dice_panel.h"
#include "ui/info_panel.h"
#include "window_fixture.h"

#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WindowFixture;

constexpr double kZooms[] = {0.5, 0.6, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

QWidget* frameOf(MainWindow& w) {
    return w.findChild<QWidget*>(QStringLiteral("Picture1"));
}

// The pointer put on the screen pixel that shows the middle of a map pixel,
// as a screen of that density reports it: in whole screen pixels.
void pointAt(MapWidget* map, QPoint mapPixel, int density) {
    const QPointF middle = boardPointOf(mapPixel, map->zoom());
    const QPointF at(std::floor(middle.x() * density) / density,
                     std::floor(middle.y() * density) / density);
    QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(map, &move);
}

TEST(BoardZoom, EveryCountrysLabelHitsItAtEveryZoomAndDensity) {
    WindowFixture f;
    MainWindow& w = f.w();
    for (const int density : {1, 2}) {
        w.useDensity(density);
        ASSERT_EQ(w.renderer().density(), density);
        for (const double zoom : kZooms) {
            w.zoomBoard(zoom, false, {0, 0});
            ASSERT_EQ(f.map()->zoom(), zoom);
            for (i16 c = 1; c <= kCountries; ++c) {
                pointAt(f.map(), countryFocusPoint(f.s(), c), density);
                EXPECT_EQ(w.countryAt(w.pointer().x(), w.pointer().y()), c)
                    << "zoom " << zoom << ", density " << density;
            }
        }
    }
}

// The board at density 2 is built once; zooms only draw it at other sizes.
TEST(BoardZoom, ZoomingBuildsNoSheetsAgain) {
    WindowFixture f;
    MainWindow& w = f.w();
    w.useDensity(2);
    f.declareTwoArmyWar();
    const int builds = w.boardBuilds();
    const int sheets = w.renderer().sheetsRead();
    const qint64 board = w.renderer().map().cacheKey();
    const auto rightOnTheBoard = [&] {
        EXPECT_EQ(w.boardBuilds(), builds);
        EXPECT_EQ(w.renderer().sheetsRead(), sheets);
        EXPECT_EQ(w.renderer().map().cacheKey(), board);
    };
    for (const double zoom : kZooms) {
        w.zoomBoard(zoom, false, {100, 100});
        QApplication::processEvents();
        rightOnTheBoard();
    }
    w.action("mnuZoomFit")->trigger();
    w.resize(1500, 1100);
    QApplication::processEvents();
    rightOnTheBoard();
    w.useDensity(1); // the counter does count
    EXPECT_EQ(w.boardBuilds(), builds + 1);
}

TEST(BoardZoom, TheBoardFillsTheWindowAndTheMenusAndWheelZoomIt) {
    WindowFixture f;
    MainWindow& w = f.w();
    f.declareTwoArmyWar(); // the setup screen, never zoomed, keeps the bars of zoom 1
    QWidget* frame = frameOf(w);
    auto* h = w.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    auto* v = w.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
    EXPECT_EQ(f.map()->zoom(), 1.0); // the start-up window: the board at its own size
    EXPECT_EQ(f.map()->size(), QSize(836, 589));

    // A larger window: the frame takes it all and the board fills the frame
    // in one direction, the panels on the map where the board has them.
    w.resize(1600, 1100);
    test::runEventsFor(50);
    const double fit = f.map()->zoom();
    EXPECT_GT(fit, 1.5);
    const QSize board(zoomed(836 - 90, fit), zoomed(589 - 80, fit)); // what the bars would scroll
    EXPECT_TRUE(board.width() > frame->width() * 0.95 || board.height() > frame->height() * 0.95);
    EXPECT_TRUE(h->isHidden());
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(w.dicePanel()->pos(), QPoint(w.boardLeft() + zoomed(312, fit), zoomed(64, fit)));
    EXPECT_EQ(f.map()->pos(), QPoint(w.boardLeft(), 0));
    EXPECT_NEAR(w.boardLeft() * 2 + zoomed(836 - 90, fit), frame->width(), 1); // in the middle
    EXPECT_EQ(w.cardPanel()->size(), QSize(zoomed(225, fit), zoomed(65, fit)));
    EXPECT_EQ(w.infoPanel()->y(), frame->height() - 113);

    // The menus: a step in brings the scroll bars, zoom 1 is the start-up
    // board, and fitting follows the window again.
    w.action("mnuZoomIn")->trigger();
    EXPECT_EQ(f.map()->zoom(), zoomStepIn(fit));
    EXPECT_FALSE(h->isHidden());
    w.action("mnuZoomNormal")->trigger();
    EXPECT_EQ(f.map()->zoom(), 1.0);
    EXPECT_EQ(f.map()->size(), QSize(836, 589));
    w.action("mnuZoomFit")->trigger();
    EXPECT_EQ(f.map()->zoom(), fit);

    // Ctrl with the wheel: a notch, a step; the wheel alone does not zoom.
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(300, 300);
        QWheelEvent turn(at, f.map()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.map(), &turn);
    };
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(f.map()->zoom(), zoomStepIn(fit));
    wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(f.map()->zoom(), zoomStepOut(zoomStepOut(zoomStepIn(fit))));
    const double before = f.map()->zoom();
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(f.map()->zoom(), before);

    // A smaller window shrinks the board beside a column for the play panels.
    w.action("mnuZoomFit")->trigger();
    w.resize(700, 520);
    test::runEventsFor(50);
    EXPECT_LT(f.map()->zoom(), 1.0);
    EXPECT_GE(f.map()->x(), w.infoPanel()->geometry().right());
    EXPECT_GE(f.map()->x(), w.cmdEnd()->geometry().right());
    EXPECT_TRUE(h->isHidden());
    EXPECT_TRUE(v->isHidden());
}

// At zoom 3 the arrows bring the marked country into the frame, and Return
// clicks it.
TEST(BoardZoom, TheKeyboardsMarkStaysInSightAndClicksAtZoom3) {
    WindowFixture f;
    MainWindow& w = f.w();
    f.declareTwoArmyWar();
    w.zoomBoard(3.0, false, {0, 0});
    QWidget* frame = frameOf(w);
    f.map()->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto markInSight = [&] {
        const QPoint mark = countryFocusPoint(f.s(), w.keyboardCountry());
        const QPoint onFrame =
            f.map()->mapTo(frame, QPoint(zoomed(mark.x(), 3.0), zoomed(mark.y(), 3.0)));
        return frame->rect().contains(onFrame);
    };
    // The first arrow marks a country of Red, whose reinforcements are to be placed.
    QTest::keyClick(f.map(), Qt::Key_Right);
    EXPECT_TRUE(markInSight());
    const auto c = static_cast<std::size_t>(w.keyboardCountry());
    ASSERT_EQ(f.s().countryOwner[c], 1);
    const i16 units = f.s().countryScore[c];
    QTest::keyClick(f.map(), Qt::Key_Return);
    EXPECT_GT(f.s().countryScore[c], units);
    for (const Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right,
                            Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Left}) {
        QTest::keyClick(f.map(), k);
        EXPECT_TRUE(markInSight()) << "country " << w.keyboardCountry();
    }
}

// The tool box takes the icons drawn for the screen's density: the icon
// holds the picture of each density, and Qt picks the one that suits.
TEST(BoardZoom, ToolIconsAreDrawnForEitherDensity) {
    WindowFixture f;
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    for (int i = 0; i <= 10; ++i) {
        const auto* tool = f.w().findChild<QToolButton*>(QStringLiteral("Tool%1").arg(i));
        ASSERT_NE(tool, nullptr) << i;
        const QString name = QStringLiteral("Tool%1").arg(i);
        for (const int density : {1, 2}) {
            const QString file =
                name + (density == 2 ? QStringLiteral("@2x.bmp") : QStringLiteral(".bmp"));
            const QImage drawn(QString::fromUtf8(TARKHAL_BIN_DIR) + QStringLiteral("/") + file);
            ASSERT_FALSE(drawn.isNull()) << file.toStdString();
            EXPECT_EQ(argb(tool->icon().pixmap(QSize(25, 25), density).toImage()), argb(drawn))
                << file.toStdString();
        }
    }
}

} // namespace
} // namespace tarkhal
