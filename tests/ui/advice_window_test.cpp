// "Options -> Advise me": the advice is drawn and said, follows the language,
// acts on nothing, and goes when pressed again or when its step has passed.
#include "ai/advice_text.h"
#include "ui/advice_display.h"
#include "ui/info_panel.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WindowFixture;

TEST(AdviceWindow, AdviceIsShownSaidInTheLanguageAndGoesWhenItsStepPasses) {
    WindowFixture f;
    f.declareTwoArmyWar();
    const GameState before = f.s();
    const QImage bare = f.map()->grab().toImage();
    QAction* advise = f.w().action("mnuOptAdvise");
    auto* line = f.w().infoPanel()->findChild<QLabel*>(QStringLiteral("lblAdvice"));
    ASSERT_NE(line, nullptr);

    advise->trigger();
    EXPECT_TRUE(advise->isChecked());
    const Advice advice = f.w().adviceDisplay().advice();
    ASSERT_EQ(advice.step, Advice::Step::Place);
    EXPECT_EQ(f.s(), before) << "advice acted on the war";
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text().toStdString(), adviceText(advice, f.s(), kEnglish));
    EXPECT_NE(f.map()->grab().toImage(), bare) << "nothing drawn on the map";
    f.useLanguage(kItalian);
    EXPECT_EQ(line->text().toStdString(), adviceText(advice, f.s(), kItalian));
    f.useLanguage(kEnglish);

    advise->trigger(); // pressed again: hidden
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(f.map()->grab().toImage(), bare);

    advise->trigger();
    f.clickCountry(advice.units.front().first); // a unit placed: the step has passed
    test::runEventsFor(500);
    EXPECT_FALSE(advise->isChecked());
    EXPECT_FALSE(line->isVisible());
}

} // namespace
} // namespace tarkhal
