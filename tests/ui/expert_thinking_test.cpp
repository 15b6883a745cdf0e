// The expert computer player thinks on a thread of its own: while it works
// out a decision the window paints and "p" pauses the war, and a paused war
// stays as it is after the thinking is done.
#include "setup/player_types.h"
#include "ui/expert_thinker.h"
#include "window_fixture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::runEventsFor;
using test::runEventsUntil;
using test::WindowFixture;

// Counts the paint events a widget gets while the expert thinks.
class PaintsWhileThinking final : public QObject {
  public:
    PaintsWhileThinking(QWidget* widget, const ExpertThinker& thinker) : thinker_(thinker) {
        widget->installEventFilter(this);
    }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && thinker_.thinking()) ++count;
        return false;
    }

  private:
    const ExpertThinker& thinker_;
};

// The board and the step of the turn.
bool sameStep(const GameState& a, const GameState& b) {
    return a.countryOwner == b.countryOwner && a.countryScore == b.countryScore &&
           a.playerTurn == b.playerTurn && a.currentMode == b.currentMode &&
           a.playerValue == b.playerValue && a.pickUp == b.pickUp;
}

TEST(ExpertThinking, TheWindowPaintsAndPausesWhileTheExpertThinks) {
    WindowFixture f;
    SetupModel& m = f.g().setup;
    m.plrStrt = {21, 21, 0, 0, 0, 0, 2, 50, 20};
    m.playerSelect = {kExpertPosition, kExpertPosition, 0, 0, 0, 0};
    m.optRandom = false;
    m.chkMissions = false;
    m.chkFast = true;
    f.w().fastWarToggle(true);
    // A budget that makes each decision take seconds.
    f.g().ai.expertRollouts = 2000;
    f.w().setupPanel()->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
    const ExpertThinker& thinker = f.w().expertThinker();
    ASSERT_TRUE(runEventsUntil([&] { return thinker.thinking(); }, 30000));

    PaintsWhileThinking paints(f.map(), thinker);
    f.map()->update();
    EXPECT_TRUE(runEventsUntil([&] { return paints.count > 0; }, 2000));

    QApplication::postEvent(
        &f.w(), new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p")));
    ASSERT_TRUE(runEventsUntil([&] { return f.s().paused; }, 2000));
    EXPECT_TRUE(thinker.thinking()) << "the pause waited for the thinking";

    // Paused, the war waits past the end of the thinking...
    ASSERT_TRUE(runEventsUntil([&] { return !thinker.thinking(); }, 120000));
    const GameState paused = f.s();
    runEventsFor(500);
    EXPECT_TRUE(sameStep(f.s(), paused));
    // ...and goes on with the decision once resumed.
    QApplication::postEvent(
        &f.w(), new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p")));
    EXPECT_TRUE(runEventsUntil(
        [&] {
            return f.s().countryScore != paused.countryScore ||
                   f.s().playerTurn != paused.playerTurn;
        },
        30000));
}

} // namespace
} // namespace tarkhal
