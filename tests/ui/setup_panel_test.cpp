// The setup panel and the Advanced dialog on the offscreen platform: the
// places of the design, nothing cut off or overlapping in either language or
// arrangement, spinners and lists driven through the pointer.
#include "setup/advanced_options.h"
#include "support/fake_ports.h"
#include "ui/advanced_dialog.h"
#include "ui/setup_panel.h"
#include "ui/spinner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

// Test view that passes each setup-screen refresh on to the panel and the Advanced dialog. Both
// pointers start null and are set in PanelGame's constructor, so a refresh that comes before then
// touches neither.
class PanelView final : public View {
  public:
    SetupPanel* panel = nullptr;
    AdvancedDialog* dialog = nullptr;
    void updateSetupScreen() override {
        if (panel) panel->showModel();
        if (dialog) dialog->showModel();
    }
};

// Fixture holding the game, a parent frame and both widgets on fake ports. Members are built in
// declaration order, so the game exists before the panel and dialog that take it, and the frame
// exists before the panel it parents. The dialog has no parent, so it is a window of its own.
struct PanelGame : test::FakePorts<PanelView> {
    Game game{ports()};
    QWidget frame; // Picture1
    SetupPanel panel{game, QStringLiteral(TARKHAL_BIN_DIR), {}, &frame};
    AdvancedDialog dialog{game, nullptr};

    // The language is applied before the panel is arranged and before its words and tool tips are
    // chosen, so captions are measured in that language. Army a gets colour (40a, 200, 255-40a):
    // army 1 is (40, 200, 215) and army 2 is (80, 200, 175). The frame is sized to 760x553 before
    // arrange, which is the size the first test expects of the panel.
    explicit PanelGame(int language = kEnglish, bool compact = false) {
        view.panel = &panel;
        view.dialog = &dialog;
        game.language = language;
        game.applyLanguage();
        for (std::size_t a = 1; a <= kArmies; ++a)
            game.state.players[a].displayColor = rgb(40 * int(a), 200, 255 - 40 * int(a));
        frame.resize(760, 553);
        panel.arrange(compact);
        panel.selectWords();
        panel.selectToolTips();
        game.setup.visible = true;
        panel.showModel();
    }
    // Looks up a named child of the panel. A miss is recorded with the name and returns null
    // rather than stopping the test, since ASSERT cannot be used in a function that returns a
    // value.
    template <typename T = QWidget> T* find(const char* name) {
        T* w = panel.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// Delivers one left-button mouse event at a point in w's own coordinates. After a release no
// button is held any more, so the button state passed is NoButton.
void send(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// On a 16x28 spinner, (8, 4) lies in the upper half and (8, 24) in the lower half. The spinner
// takes these as up and down, as the 6 -> 5 click below shows.
void clickSpinner(Spinner* s, bool up) {
    const QPoint at(8, up ? 4 : 24);
    send(s, QEvent::MouseButtonPress, at);
    send(s, QEvent::MouseButtonRelease, at);
}

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest pixel: px(1320) = 1327 / 15
// = 88, and px(840) = 847 / 15 = 56.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}

TEST(SetupPanel, ControlsStandAtTheirPlacesInBothArrangements) {
    struct Case {
        const char* name;
        QRect standard, compact;
    } cases[] = {
        {"plrOpt0", {px(1320), px(840), px(4575), px(975)}, {px(120), px(480), px(4575), px(960)}},
        {"plrOpt5",
         {px(1320), px(840 + 5400), px(4575), px(975)},
         {px(120), px(480 + 4800), px(4575), px(960)}},
        {"PlayerNumber",
         {px(6360), px(840), px(1455), px(975)},
         {px(4800), px(480), px(1455), px(975)}},
        {"Frame8",
         {px(6360), px(1920), px(1455), px(1215)},
         {px(4800), px(1680), px(1455), px(1215)}},
        {"Frame7",
         {px(6360), px(3360), px(1455), px(3015)},
         {px(4800), px(3120), px(1455), px(3135)}},
        {"Frame9",
         {px(8160), px(840), px(2175), px(5535)},
         {px(6360), px(480), px(2175), px(4575)}},
        {"cmdAdvanced",
         {px(8760), px(6000), px(975), px(255)},
         {px(7510), px(690), px(975), px(255)}},
        {"cmdSetupOk",
         {px(7680), px(6720), px(1215), px(495)},
         {px(6840), px(5160), px(1215), px(495)}},
        {"cmdSUPcncl",
         {px(9120), px(6720), px(1215), px(495)},
         {px(6840), px(5760), px(1215), px(495)}},
        // Inside an army's frame, the same in both.
        {"pctClr0", {px(120), px(360), px(495), px(420)}, {px(120), px(360), px(495), px(420)}},
        {"plrStrt0", {px(840), px(360), px(360), px(420)}, {px(840), px(360), px(360), px(420)}},
        {"pctUpDown0", {px(1200), px(360), 16, 28}, {px(1200), px(360), 16, 28}},
        {"PlayerSelect0",
         {px(1560), px(405), px(2640), px(315)},
         {px(1560), px(405), px(2640), px(315)}},
        {"pctUpDown9", {px(4200), px(360), 16, 28}, {px(4200), px(360), 16, 28}},
    };
    // Each arrangement gets a fresh fixture, since arrange is called only in the fixture's
    // constructor.
    for (bool compact : {false, true}) {
        PanelGame t(kEnglish, compact);
        EXPECT_EQ(t.panel.geometry(), QRect(0, 0, 760, 553));
        for (const Case& c : cases)
            EXPECT_EQ(t.find(c.name)->geometry(), compact ? c.compact : c.standard)
                << c.name << (compact ? " compact" : " standard");
        // Label3 is shown only in the standard arrangement.
        EXPECT_EQ(t.find<QLabel>("Label3")->isVisibleTo(&t.panel), !compact);
        // pctUpDown8 sits one pixel apart in the two arrangements: px(1080) = 72 and px(1095) =
        // 73.
        EXPECT_EQ(t.find("pctUpDown8")->x(), px(compact ? 1095 : 1080));
    }
}

// A control's caption or items fit it.
void expectCaptionFits(QWidget* w, const std::string& name) {
    // QPushButton is tested before QAbstractButton because a push button is also an abstract
    // button. Its text is laid out word-wrapped inside the button less 3 by 2 pixels and must lie
    // within the button less 2 by 1, so a caption that wraps onto too many lines fails.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QRect need = b->fontMetrics().boundingRect(
            b->rect().adjusted(3, 2, -3, -2),
            Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignCenter, b->text());
        EXPECT_TRUE(b->rect().adjusted(2, 1, -2, -1).contains(need)) << name;
    } else if (auto* choice = qobject_cast<QAbstractButton*>(w)) {
        // Check boxes and other buttons fit when the height they need at their present width is no
        // more than their height.
        EXPECT_LE(choice->heightForWidth(choice->width()), choice->height()) << name;
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // A label's text is measured as one line against the width inside its margins.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << name;
    } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        // Every item, plus a 30-pixel allowance, must fit the list's width, not just the item now
        // shown.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)) + 30, list->width())
                << name << " " << list->itemText(i).toStdString();
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        // A frame's title plus 4 pixels must fit the frame's width.
        EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 4, frame->width())
            << name;
    }
}

// Every caption fits its control and no two controls of a frame overlap, in
// English and Italian, in the standard and the compact arrangement, and with
// "Join War" in place of "Declare War".
TEST(SetupPanel, NothingIsCutOffOrOverlapping) {
    for (int language : {kEnglish, kItalian}) {
        for (bool compact : {false, true}) {
            PanelGame t(language, compact);
            const std::string where = std::string(language ? "Italian" : "English") +
                                      (compact ? " compact" : " standard");
            // The OK button is checked once with the "Join War" caption; the caption is then put
            // back before everything else is measured.
            t.game.setup.joinCaption = true;
            t.panel.showModel();
            expectCaptionFits(t.find("cmdSetupOk"), where + " joining");
            t.game.setup.joinCaption = false;
            t.panel.showModel();
            // The panel and each frame act as parents whose direct children are compared with one
            // another. A frame is therefore checked both as a child of the panel and as the parent
            // of its own controls.
            QList<QWidget*> parents{&t.panel};
            for (QGroupBox* f : t.panel.findChildren<QGroupBox*>()) parents << f;
            // "Advanced..." lies over the war options frame by design; it is
            // checked against the frame's controls instead.
            QWidget* advanced = t.find("cmdAdvanced");
            QWidget* frame9 = t.find("Frame9");
            for (QWidget* parent : parents) {
                QList<QWidget*> shown;
                for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // Hidden controls and separate windows take no room in the layout, so they are
                    // left out.
                    if (w->isVisibleTo(&t.panel) && !w->isWindow()) shown << w;
                }
                for (QWidget* w : shown) {
                    const std::string name = where + " " + w->objectName().toStdString();
                    EXPECT_TRUE(parent->rect().contains(w->geometry())) << name;
                    expectCaptionFits(w, name);
                    for (QWidget* other : shown) {
                        if (w == other || w == advanced || other == advanced) continue;
                        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                            << name << " / " << other->objectName().toStdString();
                    }
                    // Advanced is placed in panel coordinates while frame9's controls use frame9's
                    // coordinates, so each control is shifted by frame9's position before the
                    // test.
                    if (parent == frame9) {
                        EXPECT_FALSE(advanced->geometry().intersects(
                            w->geometry().translated(frame9->pos())))
                            << name << " under Advanced";
                    }
                }
            }
            // mkpath makes the screens folder if it is missing, because QImage::save does not
            // create folders.
            QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
            t.panel.grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/setup_%1_%2.png")
                                    .arg(language ? "it" : "en", compact ? "compact" : "standard"));
        }
    }
}

TEST(SetupPanel, SpinnersChangeTheBoxesAndTheListsIgnoreThePointer) {
    PanelGame t;
    auto* players = t.panel.spinner(6);
    clickSpinner(players, false); // 6 -> 5 players
    EXPECT_EQ(t.panel.numberBox(6)->text(), "5");
    // Boxes 2 and 5 change along with the player count.
    EXPECT_EQ(t.panel.numberBox(2)->text(), "9");
    EXPECT_EQ(t.panel.numberBox(5)->text(), "0");
    // With five players, the sixth colour box (pctClr5) shows " X" and the fifth stays empty.
    EXPECT_EQ(t.find<QLabel>("pctClr5")->text(), " X");
    EXPECT_TRUE(t.find<QLabel>("pctClr4")->text().isEmpty());
    // Once the button is released, the spinner is drawn at rest again.
    EXPECT_EQ(t.panel.spinner(6)->face(), kFaceRest);

    // An up click on spinner 11 moves row 2's list to index 1, "Remote player", both on screen and
    // in the model.
    clickSpinner(t.panel.spinner(11), true);
    EXPECT_EQ(t.panel.playerSelect(2)->currentText(), "Remote player");
    EXPECT_EQ(t.game.setup.playerSelect[2], 1);

    // A click on a list neither opens nor changes it; the panel takes the focus.
    QComboBox* list = t.panel.playerSelect(2);
    send(list, QEvent::MouseButtonPress, QPoint(20, 10));
    send(list, QEvent::MouseButtonRelease, QPoint(20, 10));
    // The index is still 1 after the click, so the list neither opened nor changed.
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);

    // "Increasing" brings the card-value spinner to life.
    auto* maxCard = t.panel.spinner(7);
    // The card-value spinner starts disabled and shows the disabled face.
    EXPECT_FALSE(maxCard->isEnabled());
    EXPECT_EQ(maxCard->face(), kFaceDisabled);
    t.find<QAbstractButton>("OptionIncrease")->click();
    EXPECT_TRUE(maxCard->isEnabled());
    clickSpinner(maxCard, true);
    // One up click after enabling shows 55.
    EXPECT_EQ(t.panel.numberBox(7)->text(), "55");
    // Choosing OptionNone disables both the hidden and the vulture check boxes.
    t.find<QAbstractButton>("OptionNone")->click();
    EXPECT_FALSE(t.find<QAbstractButton>("chkHidden")->isEnabled());
    EXPECT_FALSE(t.find<QAbstractButton>("chkVultr")->isEnabled());
}

TEST(SetupPanel, DeclareWarHidesThePanelAndARefusalKeepsIt) {
    PanelGame t;
    t.game.setup.plrStrt[0] = 0; // 35 countries: some are left
    t.panel.showModel();
    // The first click is refused: exactly one message is shown and the panel stays on the frame.
    t.find<QPushButton>("cmdSetupOk")->click();
    ASSERT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_TRUE(t.panel.isVisibleTo(&t.frame));
    t.game.setup.plrStrt[0] = 7;
    // With plrStrt[0] at 7, the second click shows no new message, hides the panel and puts the
    // game into board setup.
    t.find<QPushButton>("cmdSetupOk")->click();
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_FALSE(t.panel.isVisibleTo(&t.frame));
    EXPECT_EQ(t.game.state.currentMode, mode::BoardSetup);
}

TEST(AdvancedDialog, ShowsTheOptionsAndLocksTheMissionOptionsOutsideTheSetup) {
    PanelGame t;
    // Outside the setup screen the first four options are disabled and the rest enabled, and every
    // box shows the model's value.
    t.game.setup.visible = false;
    cmdAdvanced_Click(t.game);
    EXPECT_TRUE(t.dialog.isVisible());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.dialog.option(i)->isChecked(), t.game.setup.advOption[i]) << i;
        EXPECT_EQ(t.dialog.option(i)->isEnabled(), i >= 4) << i;
    }
    // Option 7 is the large-font option; clicking it writes straight to the model.
    t.dialog.option(7)->click();
    EXPECT_TRUE(t.game.setup.advOption[adv::LargeFont]);
    t.dialog.close(); // the close box only hides
    EXPECT_FALSE(t.dialog.isVisible());
    EXPECT_FALSE(t.game.setup.advancedVisible);
    for (int i = 0; i < 8; ++i) {
        QCheckBox* box = t.dialog.option(i);
        // Each box is still at least as wide as its size hint, after the large-font option was
        // turned on.
        EXPECT_LE(box->sizeHint().width(), box->width()) << i;
    }
    // Opened again while the setup screen is up, option 0 is enabled.
    t.game.setup.visible = true;
    cmdAdvanced_Click(t.game);
    EXPECT_TRUE(t.dialog.option(0)->isEnabled());
    QDir().mkpath(QStringLiteral(TARKHAL_BIN_DIR "/../screens"));
    t.dialog.grab().save(QStringLiteral(TARKHAL_BIN_DIR "/../screens/setup_advanced.png"));
}

} // namespace
} // namespace tarkhal
