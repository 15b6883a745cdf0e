// The country editor: a right click on the map or the card panel while the
// editor is on, the units rule of "OK", a new owner by its colour box, and
// the pause while it is open.
#include "window_fixture.h"

#include "display/board_zoom.h"
#include "ui/card_panel.h"
#include "ui/country_info_window.h"
#include "ui/editor_window.h"
#include "ui/info_panel.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

struct Edit {
    const char* units;
    int colourBox; // -1: the owner stays
    i16 score, owner;
};

// Answers the editor when it opens: what it shows, then the edit and "OK".
struct EditorAnswer {
    QTimer timer;
    Edit edit{};
    QString shownName;
    int markedBox = -1;
    bool pausedWhileOpen = false;
    QRect placed; // where the editor stood
    explicit EditorAnswer(Game& g) {
        QObject::connect(&timer, &QTimer::timeout, [this, &g] {
            auto* editor = qobject_cast<EditorWindow*>(QApplication::activeModalWidget());
            if (!editor) return;
            pausedWhileOpen = g.state.paused;
            placed = QRect(editor->pos(), editor->size());
            shownName = editor->findChild<QLabel*>(QStringLiteral("lblCountry"))->text();
            for (int i = 0; i < kArmies; ++i)
                if (editor->findChild<QLabel*>(QStringLiteral("pctColor%1").arg(i))->text() ==
                    QStringLiteral(" *"))
                    markedBox = i;
            if (edit.colourBox >= 0)
                test::click(
                    editor->findChild<QLabel*>(QStringLiteral("pctColor%1").arg(edit.colourBox)),
                    {5, 5});
            editor->findChild<QLineEdit*>(QStringLiteral("txtScore"))
                ->setText(QString::fromLatin1(edit.units));
            editor->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        timer.start(30);
    }
};

TEST(EditorWindow, RightClicksEditUnitsAndOwnerWhileTheGamePauses) {
    test::WindowFixture f;
    f.declareTwoArmyWar();
    EXPECT_EQ(f.w().editorWindow(), nullptr) << "built for the first edit";
    f.g().cheats.editorOn = true;
    EditorAnswer answer(f.g());
    constexpr int c = 5;
    const auto slot = static_cast<std::size_t>(c);
    const QString name = QString::fromStdString(f.s().countryRecords[slot].trimmedName());
    const i16 firstOwner = f.s().countryOwner[slot];
    const QStringList panel = f.w().infoPanel()->lines();
    const Edit edits[] = {
        {"0", -1, 1, firstOwner},
        {"-5", -1, 1, firstOwner},
        {"abc", -1, 1, firstOwner},
        {"999", -1, 999, firstOwner},
        {"7", 2, 7, 3},
    };
    for (const Edit& e : edits) {
        const i16 shownOwner = f.s().countryOwner[slot];
        answer.edit = e;
        answer.markedBox = -1;
        test::click(f.map(), f.pointOn(c), Qt::RightButton);
        EXPECT_EQ(answer.shownName, name) << e.units;
        EXPECT_EQ(answer.markedBox, shownOwner - 1) << e.units;
        EXPECT_TRUE(answer.pausedWhileOpen) << e.units;
        EXPECT_FALSE(f.s().paused) << e.units;
        EXPECT_EQ(f.w().infoPanel()->lines(), panel) << e.units << ": the panel as it was";
        EXPECT_EQ(f.s().countryScore[slot], e.score) << e.units;
        EXPECT_EQ(f.s().countryOwner[slot], e.owner) << e.units;
    }
    EXPECT_FALSE(f.w().countryInfoWindow()->isVisible()) << "the editor takes the right click";

    // The card panel opens the editor with the country it last held.
    answer.edit = {"12", 0, 12, 1};
    test::click(f.w().cardPanel(), {10, 10}, Qt::RightButton);
    EXPECT_EQ(answer.shownName, name);
    EXPECT_EQ(f.s().countryScore[slot], 12);
    EXPECT_EQ(f.s().countryOwner[slot], 1);
}

// The editor keeps its place beside the pointer, in the pixels the player
// sees, however far the board is zoomed: far to the south-east its
// bottom-right corner is the pointer.
TEST(EditorWindow, StandsByThePointerAtEveryZoom) {
    test::WindowFixture f;
    f.declareTwoArmyWar();
    f.g().cheats.editorOn = true;
    EditorAnswer answer(f.g());
    answer.edit = {"3", -1, 3, 0};
    int c = 1;
    for (int k = 2; k <= kCountries; ++k)
        if (f.pointOn(k).x() + f.pointOn(k).y() > f.pointOn(c).x() + f.pointOn(c).y()) c = k;
    const QPoint p = f.pointOn(c);
    for (const double zoom : {1.0, 2.0, 3.0}) {
        f.w().zoomBoard(zoom, false, {0, 0});
        const QPointF middle = boardPointOf(p, zoom); // of the map pixel
        test::click(f.map(), {static_cast<int>(middle.x()), static_cast<int>(middle.y())},
                    Qt::RightButton);
        const QPoint corner = f.w().frameGeometry().topLeft();
        ASSERT_GT(zoomed(p.x(), zoom), answer.placed.width()) << zoom;
        ASSERT_GT(zoomed(p.y(), zoom), answer.placed.height()) << zoom;
        EXPECT_EQ(answer.placed.topLeft() + QPoint(answer.placed.width(), answer.placed.height()),
                  corner + QPoint(zoomed(p.x(), zoom), zoomed(p.y(), zoom)))
            << "zoom " << zoom;
    }
}

} // namespace
} // namespace tarkhal
