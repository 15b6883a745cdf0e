/*
 * Draws the game's setup screen as a fixed-size widget and keeps it in step with game_.setup.
 * build() makes every frame, box, list and spinner once, and connectHandlers() routes their clicks
 * to the setup functions with the game. selectWords() must run before anything is laid out: it
 * sets the captions, whose wrapped heights arrange() needs. It then lays out and calls
 * showModel(), which copies the model's numbers, checks, enabled states and visibility onto the
 * widgets.
 */
#include "ui/setup_panel.h"

#include "lang/phrase_ids.h"
#include "model/war_options.h"
#include "setup/advanced_options.h"
#include "setup/declare_war.h"
#include "setup/player_types.h"
#include "setup/setup_screen.h"
#include "setup/spinners.h"
#include "ui/setup_font.h"
#include "ui/spinner.h"
#include "ui/window_words.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>

namespace tarkhal {

namespace {

// The design's controls are placed in twips, 15 to the pixel at the normal font size.
constexpr int px(int twips) {
    // Rounds to the nearest pixel: px(360) = 367 / 15 = 24 and px(4575) = 4582 / 15 = 305.
    return (twips + 7) / 15;
}

QString qs(const std::string& text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Carriage returns are dropped, so "\r\n" line breaks become plain "\n".
    return s.remove(QLatin1Char('\r'));
}

// The design's size in pixels; cover() never makes the panel smaller.
constexpr QSize kScreenSize(760, 553);

QColor qcolor(Rgb c) {
    // The low byte is red, the next green, the third blue: 0x0000FF gives red and 0xFF0000 blue.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A check box or option button whose caption wraps onto more lines, as the
// screen's narrow frames need in both languages.
class ChoiceBox final : public QAbstractButton {
  public:
    // Radio boxes are auto-exclusive among the radio boxes of the same parent; check boxes in the
    // same frame stay independent because they are not auto-exclusive.
    ChoiceBox(bool radio, const char* name, QWidget* parent)
        : QAbstractButton(parent), radio_(radio) {
        setObjectName(QString::fromLatin1(name));
        setCheckable(true);
        setAutoExclusive(radio);
        setFont(uiFont(kControlPoints));
    }
    int indicatorWidth() const {
        return style()->pixelMetric(
            radio_ ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this);
    }
    // The caption's wrapped box to the right of the indicator, with a 4-pixel gap. The width is at
    // least 1, and the 1000-pixel height only bounds the measurement.
    QRect textRect(int width) const {
        const int left = indicatorWidth() + 4;
        return fontMetrics().boundingRect(QRect(left, 0, std::max(1, width - left), 1000),
                                          Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    }
    bool hasHeightForWidth() const override { return true; }
    // Tall enough for the indicator or for every wrapped line, whichever is more, plus 2 pixels.
    int heightForWidth(int width) const override {
        const int indicator = style()->pixelMetric(radio_ ? QStyle::PM_ExclusiveIndicatorHeight
                                                          : QStyle::PM_IndicatorHeight,
                                                   nullptr, this);
        return std::max(indicator, textRect(width).height()) + 2;
    }
    // Measured at a width of 120 pixels; the real width comes from stack() or setGeometry.
    QSize sizeHint() const override { return {120, heightForWidth(120)}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
        if (isDown()) opt.state |= QStyle::State_Sunken;
        const int w = indicatorWidth();
        const int lineHeight = fontMetrics().height();
        // The indicator is centred on the first text line and moved down 1 pixel, like the text.
        opt.rect = QRect(0, std::max(0, (lineHeight - w) / 2) + 1, w, w);
        style()->drawPrimitive(radio_ ? QStyle::PE_IndicatorRadioButton
                                      : QStyle::PE_IndicatorCheckBox,
                               &opt, &p, this);
        // The same rectangle heightForWidth measures, so the painted lines match the measured
        // height.
        const QRect text = textRect(width()).translated(0, 1);
        style()->drawItemText(&p, text, Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft,
                              palette(), isEnabled(), this->text(), QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame surrounds the caption, one pixel wider on each side.
            focus.rect = text.adjusted(-1, 0, 1, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
    // The whole widget, caption lines included, takes the click, not just the indicator.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    bool radio_;
};

// A push button whose caption may wrap onto two lines.
class WrapButton final : public QPushButton {
  public:
    WrapButton(const char* name, QWidget* parent) : QPushButton(parent) {
        setObjectName(QString::fromLatin1(name));
        setFont(uiFont(kControlPoints));
    }
    // The caption's lines fit the button's face.
    bool captionFits() const {
        // Same 3- and 2-pixel margins as paintEvent, so a caption that fits here is drawn without
        // clipping.
        const QRect room = rect().adjusted(3, 2, -3, -2);
        const QRect need = fontMetrics().boundingRect(
            room, Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignCenter, text());
        return room.contains(need);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The style draws the button face without its text; the caption is then drawn wrapped
        // inside the margins.
        opt.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        style()->drawItemText(&p, rect().adjusted(3, 2, -3, -2),
                              Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignCenter, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
};

// Named plrStrt with k appended; the white sunken panel never takes keyboard focus.
QLabel* makeNumberBox(int k, QWidget* parent) {
    auto* box = new QLabel(parent);
    box->setObjectName(QStringLiteral("plrStrt%1").arg(k));
    box->setFont(uiFont(kNumberPoints));
    box->setAlignment(Qt::AlignCenter);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::white);
    box->setPalette(pal);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Mouse tracking lets move events reach the frame without a pressed button, which eventFilter
// needs for the change check.
QGroupBox* frame(const char* name, QWidget* parent) {
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFont(uiFont(kFramePoints));
    f->setMouseTracking(true);
    return f;
}

int flowHeight(QAbstractButton* b, int width) {
    return b->heightForWidth(width);
}

// The first free line under a frame's caption.
int firstLine(const QGroupBox* f) {
    // Never above 18 pixels, even when the style's caption space is smaller.
    return std::max(18, f->contentsRect().top() + 2);
}

// Stacks buttons from `top` down to `bottom`, spreading what room is left
// between them (up to 6 pixels each). Each wrapped caption is measured once.
void stack(std::initializer_list<QAbstractButton*> buttons, int left, int width, int top,
           int bottom) {
    // The list must hold at most 8 buttons; the largest call here passes 7.
    std::array<int, 8> heights{};
    int needed = 0;
    for (std::size_t i = 0; QAbstractButton * b : buttons)
        needed += heights[i++] = flowHeight(b, width);
    const int gaps = static_cast<int>(buttons.size()) - 1;
    // Spare room is divided among the gaps, at most 6 and never negative. Two boxes of 20 pixels
    // between 18 and 77 leave 19, so the gap is 6. If the boxes overflow, the gap is 0 and the
    // last box runs past bottom.
    const int gap = gaps > 0 ? std::clamp((bottom - top - needed) / gaps, 0, 6) : 0;
    int y = top;
    for (std::size_t i = 0; QAbstractButton * b : buttons) {
        b->setGeometry(left, y, width, heights[i]);
        y += heights[i++] + gap;
    }
}

} // namespace

// build() makes the widgets that connectHandlers() connects, so their order matters. The panel
// stays hidden until showModel() finds the model visible.
SetupPanel::SetupPanel(Game& game, const QString& pictureFolder, Toggles toggles, QWidget* parent)
    : QWidget(parent), game_(game), toggles_(std::move(toggles)) {
    setObjectName(QStringLiteral("Setup"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolor(kLightGrey));
    pal.setColor(QPalette::Button, qcolor(kLightGrey));
    // Disabled captions stay readable on the grey ground.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(pal);
    setFocusPolicy(Qt::StrongFocus); // the panel holds the keyboard focus, never the boxes
    setMouseTracking(true);
    setGeometry(QRect(QPoint(0, 0), kScreenSize));
    build(pictureFolder);
    connectHandlers();
    hide(); // laid out once it has its captions, see selectWords()
}

// Grows with the frame it fills, but never below 760 by 553.
void SetupPanel::cover(QSize frame) {
    resize(kScreenSize.expandedTo(frame));
}

void SetupPanel::build(const QString& pictureFolder) {
    // Every spinner shares these handlers; each passes its own index k, with the pointer's
    // coordinates where given, to the setup functions.
    Spinner::Handlers handlers{
        [this](int k, int y) { pctUpDown_MouseDown(game_, k, y); },
        [this](int k) { pctUpDown_MouseUp(game_, k); },
        [this](int k, int x, int y) { pctUpDown_MouseMove(game_, k, x, y); },
        [this](int k) { pctUpDown_DblClick(game_, k); },
    };
    // The faces are read once from the picture folder and shared by all the spinners made here.
    const Spinner::Faces faces = Spinner::readFaces(pictureFolder);
    auto makeSpinner = [&](int k, QWidget* parent) {
        spinners_[static_cast<std::size_t>(k)] = new Spinner(k, faces, handlers, parent);
    };
    // Army frame i holds colour box i, number box i, start spinner i, list i and type spinner 9 +
    // i.
    for (int i = 0; i < 6; ++i) {
        const auto at = static_cast<std::size_t>(i);
        plrOpt_[at] = frame("plrOpt", this);
        // frame() names it "plrOpt"; the numbered name replaces that here.
        plrOpt_[at]->setObjectName(QStringLiteral("plrOpt%1").arg(i));
        pctClr_[at] = new QLabel(plrOpt_[at]);
        pctClr_[at]->setObjectName(QStringLiteral("pctClr%1").arg(i));
        pctClr_[at]->setFont(uiFont(kFramePoints, true));
        pctClr_[at]->setAutoFillBackground(true);
        pctClr_[at]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        numbers_[at] = makeNumberBox(i, plrOpt_[at]);
        makeSpinner(i, plrOpt_[at]);
        lists_[at] = new QComboBox(plrOpt_[at]);
        lists_[at]->setObjectName(QStringLiteral("PlayerSelect%1").arg(i));
        lists_[at]->setFont(uiFont(kControlPoints));
        lists_[at]->setFocusPolicy(Qt::NoFocus);
        lists_[at]->installEventFilter(this);
        makeSpinner(9 + i, plrOpt_[at]);
        // The fixed places inside an army's frame.
        pctClr_[at]->setGeometry(px(120), px(360), px(495), px(420));
        numbers_[at]->setGeometry(px(840), px(360), px(360), px(420));
        spinners_[at]->move(px(1200), px(360));
        // 2655 twips wide the list would run 1 pixel under its spinner.
        lists_[at]->setGeometry(px(1560), px(405), px(4200) - px(1560), px(315));
        spinners_[9 + at]->move(px(4200), px(360));
    }

    // The player count uses box and spinner 6, placed in plain pixels.
    PlayerNumber_ = frame("PlayerNumber", this);
    numbers_[6] = makeNumberBox(6, PlayerNumber_);
    numbers_[6]->setGeometry(26, 24, 24, 28);
    makeSpinner(6, PlayerNumber_);
    spinners_[6]->move(54, 24);

    Frame8_ = frame("Frame8", this);
    optRandom_ = new ChoiceBox(true, "optRandom", Frame8_);
    optPlr1_ = new ChoiceBox(true, "optPlr1", Frame8_);

    // Cards frame: two check boxes, three card modes, and the maximum card value on box and
    // spinner 7; arrange() gives them their places.
    Frame7_ = frame("Frame7", this);
    chkHidden_ = new ChoiceBox(false, "chkHidden", Frame7_);
    chkVultr_ = new ChoiceBox(false, "chkVultr", Frame7_);
    OptionNone_ = new ChoiceBox(true, "OptionNone", Frame7_);
    OptionFixed_ = new ChoiceBox(true, "OptionFixed", Frame7_);
    OptionIncrease_ = new ChoiceBox(true, "OptionIncrease", Frame7_);
    Label1_ = new QLabel(Frame7_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setFont(uiFont(kControlPoints));
    numbers_[7] = makeNumberBox(7, Frame7_);
    makeSpinner(7, Frame7_);

    // War options frame; box and spinner 8 hold the extra units number.
    Frame9_ = frame("Frame9", this);
    chkMissions_ = new ChoiceBox(false, "chkMissions", Frame9_);
    optSupplyLines_ = new ChoiceBox(true, "optSupplyLines", Frame9_);
    optLimitSupply_ = new ChoiceBox(true, "optLimitSupply", Frame9_);
    optNoSupply_ = new ChoiceBox(true, "optNoSupply", Frame9_);
    chkFast_ = new ChoiceBox(false, "chkFast", Frame9_);
    chkFastDice_ = new ChoiceBox(false, "chkFastDice", Frame9_);
    chkOpDice_ = new ChoiceBox(false, "chkOpDice", Frame9_);
    chkBorder_ = new ChoiceBox(false, "chkBorder", Frame9_);
    chkExtra_ = new ChoiceBox(false, "chkExtra", Frame9_);
    Label3_ = new QLabel(Frame9_);
    Label3_->setObjectName(QStringLiteral("Label3"));
    Label3_->setFont(uiFont(kControlPoints));
    numbers_[8] = makeNumberBox(8, Frame9_);
    makeSpinner(8, Frame9_);

    cmdAdvanced_ = new WrapButton("cmdAdvanced", this);
    cmdSetupOk_ = new WrapButton("cmdSetupOk", this);
    cmdSUPcncl_ = new WrapButton("cmdSUPcncl", this);
    // The buttons take focus only through Tab, so clicking them leaves the focus where it was.
    for (QPushButton* b : {cmdAdvanced_, cmdSetupOk_, cmdSUPcncl_}) b->setFocusPolicy(Qt::TabFocus);

    // "Declare War" is the default button and "Cancel Set Up" the cancel button.
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    auto* keypadEnter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The keys work only while the focus is in the panel or one of its children.
    for (QShortcut* s : {enter, keypadEnter, escape}) s->setContext(Qt::WidgetWithChildrenShortcut);
    // animateClick ends in clicked, so Enter and Escape reach the same handlers as the mouse.
    connect(enter, &QShortcut::activated, cmdSetupOk_, &QPushButton::animateClick);
    connect(keypadEnter, &QShortcut::activated, cmdSetupOk_, &QPushButton::animateClick);
    connect(escape, &QShortcut::activated, cmdSUPcncl_, &QPushButton::animateClick);
}

// Each click goes to a setup function with the game. The three supply buttons share one function
// told apart by 0, 1 and 2, and the two first-player buttons by true for random.
void SetupPanel::connectHandlers() {
    Game& g = game_;
    connect(OptionNone_, &QAbstractButton::clicked, this, [&g] { OptionNone_Click(g); });
    connect(OptionFixed_, &QAbstractButton::clicked, this, [&g] { OptionFixed_Click(g); });
    connect(OptionIncrease_, &QAbstractButton::clicked, this, [&g] { OptionIncrease_Click(g); });
    connect(optSupplyLines_, &QAbstractButton::clicked, this, [&g] { supplyOption_Click(g, 0); });
    connect(optLimitSupply_, &QAbstractButton::clicked, this, [&g] { supplyOption_Click(g, 1); });
    connect(optNoSupply_, &QAbstractButton::clicked, this, [&g] { supplyOption_Click(g, 2); });
    connect(optRandom_, &QAbstractButton::clicked, this, [&g] { firstPlayer_Click(g, true); });
    connect(optPlr1_, &QAbstractButton::clicked, this, [&g] { firstPlayer_Click(g, false); });
    // Connects a check box to setupCheck_Click with its SetupCheck and the new checked state.
    auto check = [this, &g](QAbstractButton* box, SetupCheck which) {
        connect(box, &QAbstractButton::clicked, this,
                [&g, which](bool on) { setupCheck_Click(g, which, on); });
    };
    check(chkHidden_, SetupCheck::Hidden);
    check(chkVultr_, SetupCheck::Capture);
    check(chkMissions_, SetupCheck::Missions);
    check(chkOpDice_, SetupCheck::OptimiseDice);
    connect(chkExtra_, &QAbstractButton::clicked, this, [&g](bool on) { chkExtra_Click(g, on); });
    // Fast war, fast dice and the border go to the toggles given at construction; an unset toggle
    // ignores the click.
    connect(chkFast_, &QAbstractButton::clicked, this, [this](bool on) {
        if (toggles_.fastWar) toggles_.fastWar(on);
    });
    connect(chkFastDice_, &QAbstractButton::clicked, this, [this](bool on) {
        if (toggles_.fastDice) toggles_.fastDice(on);
    });
    connect(chkBorder_, &QAbstractButton::clicked, this, [this](bool on) {
        if (toggles_.border) toggles_.border(on);
    });
    connect(cmdAdvanced_, &QPushButton::clicked, this, [&g] { cmdAdvanced_Click(g); });
    connect(cmdSetupOk_, &QPushButton::clicked, this, [&g] { cmdSetupOk_Click(g); });
    connect(cmdSUPcncl_, &QPushButton::clicked, this, [&g] { cmdSUPcncl_Click(g); });

    // Setup change check on pointer moves over the screen and its frames.
    installEventFilter(this);
    // The lists got the same filter in build(); together these cover the panel, its frames and its
    // lists.
    for (QGroupBox* f : plrOpt_) f->installEventFilter(this);
    for (QGroupBox* f : {PlayerNumber_, Frame7_, Frame8_, Frame9_}) f->installEventFilter(this);
}

bool SetupPanel::eventFilter(QObject* watched, QEvent* event) {
    // Pointer moves filtered on the panel itself or on any of its frames run setupChangeCheck.
    if (event->type() == QEvent::MouseMove &&
        (watched == this || qobject_cast<QGroupBox*>(watched)))
        setupChangeCheck(game_);
    if (qobject_cast<QComboBox*>(watched)) {
        // The lists show the player types; only the spinners change them.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::FocusIn:
            if (isVisible()) setFocus();
            // Clicks, wheel turns and keys are swallowed and the focus goes back to the visible
            // panel, so a list never opens or changes by itself; FocusIn is passed on.
            return event->type() != QEvent::FocusIn;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SetupPanel::arrange(bool compact) {
    // A switch between the compact and full arrangement marks the layout as due, even while it
    // must wait for captions.
    layoutDue_ = layoutDue_ || compact != compact_;
    compact_ = compact;
    // The wrapped captions decide the heights: without them a layout is wasted.
    if (!captioned_ || !layoutDue_) return;
    // Cleared before laying out, so only a new caption change or arrangement switch lays out
    // again.
    layoutDue_ = false;
    for (int i = 0; i < 6; ++i) {
        const int left = compact ? 120 : 1320;
        // Compact frames start at px(480) = 32 and step 960 twips, 64 pixels, the same as their
        // height px(960) = 64. Full frames step 1080 twips (72 pixels) and are px(975) = 65 high,
        // leaving 7 between them.
        const int top = compact ? 480 + 960 * i : 840 + 1080 * i;
        // Stacked 960 twips apart, the compact frames are as high as their step
        // so that each one's bottom edge does not run under the next.
        plrOpt_[static_cast<std::size_t>(i)]->setGeometry(px(left), px(top), px(4575),
                                                          px(compact ? 960 : 975));
    }
    PlayerNumber_->setGeometry(px(compact ? 4800 : 6360), px(compact ? 480 : 840), px(1455),
                               px(975));
    Frame8_->setGeometry(px(compact ? 4800 : 6360), px(compact ? 1680 : 1920), px(1455), px(1215));
    Frame7_->setGeometry(px(compact ? 4800 : 6360), px(compact ? 3120 : 3360), px(1455),
                         px(compact ? 3135 : 3015));
    Frame9_->setGeometry(px(compact ? 6360 : 8160), px(compact ? 480 : 840), px(2175),
                         px(compact ? 4575 : 5535));
    if (compact) {
        cmdAdvanced_->setGeometry(px(7510), px(690), px(975), px(255));
        // The compact "Advanced..." caption uses 8 points; the full arrangement goes back to
        // kControlPoints.
        cmdAdvanced_->setFont(uiFont(8));
        cmdSetupOk_->setGeometry(px(6840), px(5160), px(1215), px(495));
        cmdSUPcncl_->setGeometry(px(6840), px(5760), px(1215), px(495));
    } else {
        cmdAdvanced_->setGeometry(px(8760), px(6000), px(975), px(255));
        cmdAdvanced_->setFont(uiFont(kControlPoints));
        cmdSetupOk_->setGeometry(px(7680), px(6720), px(1215), px(495));
        cmdSUPcncl_->setGeometry(px(9120), px(6720), px(1215), px(495));
    }
    cmdAdvanced_->raise(); // it lies over the war options frame

    // First player and cards: stacked under their captions.
    const int inner = Frame8_->width() - 12;
    // The boxes start 8 pixels into the frame and, 12 less than its width, end 4 short of its
    // right edge; the stack stops 4 pixels above the frame's bottom.
    stack({optRandom_, optPlr1_}, 8, inner, firstLine(Frame8_), Frame8_->height() - 4);
    const int labelHeight = Label1_->fontMetrics().height();
    // The number box, 28 high, sits 8 pixels above the frame's bottom, with its label 2 pixels
    // above it. The card boxes stack down to 4 pixels above the label.
    const int numberTop = Frame7_->height() - 28 - 8;
    const int labelTop = numberTop - labelHeight - 2;
    stack({chkHidden_, chkVultr_, OptionNone_, OptionFixed_, OptionIncrease_}, 8, inner,
          firstLine(Frame7_), labelTop - 4);
    Label1_->setGeometry(8, labelTop, inner, labelHeight);
    numbers_[7]->setGeometry(8, numberTop, 36, 28);
    spinners_[7]->move(48, numberTop);
    // The war options frame is laid out after cmdAdvanced_ has its place, since its compact stack
    // starts under that button.
    layOutWarOptions(compact);
    update();
}

void SetupPanel::layOutWarOptions(bool compact) {
    const int width = Frame9_->width() - 12;
    const int borderTop = px(compact ? 3000 : 3120);
    const int extraTop = px(compact ? 3600 : 3720);
    const int numberTop = px(compact ? 4080 : 4440);
    const int spinnerLeft = px(compact ? 1095 : 1080);
    // In the compact arrangement "Advanced..." sits in the frame's top right corner.
    const int top =
        compact ? cmdAdvanced_->geometry().bottom() + 2 - Frame9_->y() : firstLine(Frame9_);
    // Compact start: cmdAdvanced_'s bottom() = 46 + 17 - 1 = 62, plus 2, less the frame's y
    // px(480) = 32, gives 32 in frame coordinates.
    stack({chkMissions_, optSupplyLines_, optLimitSupply_, optNoSupply_, chkFast_, chkFastDice_,
           chkOpDice_},
          8, width, top, borderTop - 4);
    // The border and extra units boxes have fixed tops; only their heights follow the wrapped
    // captions.
    chkBorder_->setGeometry(8, borderTop, width, flowHeight(chkBorder_, width));
    chkExtra_->setGeometry(8, extraTop, width, flowHeight(chkExtra_, width));
    Label3_->setGeometry(8, px(4200), width, Label3_->fontMetrics().height());
    // The extra units label shows only in the full arrangement.
    Label3_->setVisible(!compact);
    // The number box, 36 wide, sits 40 pixels left of its spinner, leaving a 4-pixel gap.
    numbers_[8]->setGeometry(spinnerLeft - 40, numberTop, 36, 28);
    spinners_[8]->move(spinnerLeft, numberTop);
}

void SetupPanel::selectWords() {
    const PhraseTable& p = game_.phrases;
    auto text = [&p](int n) { return qs(p[n]); };
    // Each army frame reads "Player 3 - " followed by army 3's name phrase, for i = 2.
    for (int i = 0; i < 6; ++i)
        plrOpt_[static_cast<std::size_t>(i)]->setTitle(text(phrase::Player) +
                                                       QStringLiteral(" %1 - ").arg(i + 1) +
                                                       text(phrase::armyName(i + 1)));
    PlayerNumber_->setTitle(text(phrase::Players));
    Frame8_->setTitle(text(phrase::FirstPlayer));
    optRandom_->setText(text(phrase::Random));
    optPlr1_->setText(text(phrase::PlayerOne));
    Frame7_->setTitle(text(phrase::Cards));
    chkHidden_->setText(text(phrase::Hidden));
    OptionNone_->setText(text(phrase::CardsNone));
    OptionFixed_->setText(text(phrase::CardsFixed));
    OptionIncrease_->setText(text(phrase::CardsIncreasing));
    chkVultr_->setText(text(phrase::Capture));
    Label1_->setText(text(phrase::Maximum));
    Frame9_->setTitle(text(phrase::WarOptions));
    chkMissions_->setText(text(phrase::Missions));
    optSupplyLines_->setText(text(phrase::SupplyLines));
    optLimitSupply_->setText(text(phrase::LimitSupplyLines));
    optNoSupply_->setText(text(phrase::NoSupplyLines));
    chkOpDice_->setText(text(phrase::OptimiseDefenceDice));
    chkFast_->setText(text(phrase::FastWar));
    chkFastDice_->setText(text(phrase::FastDice));
    chkBorder_->setText(text(phrase::BorderShowsColor));
    chkExtra_->setText(text(phrase::DistributeExtraUnits));
    Label3_->setText(text(phrase::ExtraUnits));
    cmdSUPcncl_->setText(text(phrase::CancelSetUp));
    cmdAdvanced_->setText(words(WindowText::SetupAdvanced, game_.language));
    // The lists in the order of their positions.
    const QString items[kPlayerPositions] = {
        text(phrase::HumanPlayer), text(phrase::RemotePlayer), text(phrase::AverageComputer),
        text(phrase::SmartComputer), words(WindowText::IntelligentComputer, game_.language),
        words(WindowText::ExpertComputer, game_.language)};
    // The entries stand in position order, so a list index and the model's playerSelect value mean
    // the same position.
    for (QComboBox* list : lists_) {
        // clear() resets the index, so the current one is kept and restored once the new words are
        // in.
        const int position = list->currentIndex();
        list->clear();
        for (const QString& item : items) list->addItem(item);
        list->setCurrentIndex(position);
    }
    // The wrapped captions may take a different number of lines.
    captioned_ = true;
    // Both flags set makes arrange() lay out with the new captions in either arrangement;
    // showModel() then fills the widgets and shows the panel if the model says so.
    layoutDue_ = true;
    arrange(compact_);
    showModel();
}

void SetupPanel::selectToolTips() {
    const PhraseTable& p = game_.phrases;
    auto text = [&p](int n) { return qs(p[n]); };
    // Each army frame, its colour box and its list share one tooltip naming the army; number boxes
    // and spinners 0 to 5 share theirs.
    for (std::size_t i = 0; i < 6; ++i) {
        const QString army =
            text(phrase::PlayerOptionBoxFor) + text(phrase::armyName(static_cast<int>(i) + 1));
        plrOpt_[i]->setToolTip(army);
        pctClr_[i]->setToolTip(army);
        lists_[i]->setToolTip(army);
        numbers_[i]->setToolTip(text(phrase::CountriesArmyStartsWith));
        spinners_[i]->setToolTip(text(phrase::ChangeStartingCountries));
    }
    spinners_[6]->setToolTip(text(phrase::ChangeStartingPlayers));
    numbers_[6]->setToolTip(text(phrase::HowManyPlayers));
    optRandom_->setToolTip(text(phrase::RandomFirstPlayer));
    optPlr1_->setToolTip(text(phrase::RedArmyIsFirst));
    Frame7_->setToolTip(text(phrase::CardsOptionBox));
    chkHidden_->setToolTip(text(phrase::OthersCannotSeeCards));
    OptionNone_->setToolTip(text(phrase::CardsNotIssued));
    OptionFixed_->setToolTip(text(phrase::CardValueDoesNotChange));
    OptionIncrease_->setToolTip(text(phrase::CardValueIncreases));
    // Box, spinner and label of the maximum card value share one tooltip.
    for (QWidget* w : {static_cast<QWidget*>(numbers_[7]), static_cast<QWidget*>(spinners_[7]),
                       static_cast<QWidget*>(Label1_)})
        w->setToolTip(text(phrase::SetsMaximumCardValue));
    Frame9_->setToolTip(text(phrase::WarOptionsBox));
    chkMissions_->setToolTip(text(phrase::SecretMissionsIssued));
    optSupplyLines_->setToolTip(text(phrase::NoMovementRestrictions));
    optLimitSupply_->setToolTip(text(phrase::LimitsArmyMovements));
    // Both limiting supply options share the same tooltip.
    optNoSupply_->setToolTip(text(phrase::LimitsArmyMovements));
    chkOpDice_->setToolTip(text(phrase::LookAtAttackDice));
    chkFast_->setToolTip(text(phrase::ComputerSpeed));
    chkFastDice_->setToolTip(text(phrase::DiceSpeed));
    chkBorder_->setToolTip(text(phrase::BorderFlashesColor));
    for (QWidget* w : {static_cast<QWidget*>(chkExtra_), static_cast<QWidget*>(Label3_),
                       static_cast<QWidget*>(numbers_[8]), static_cast<QWidget*>(spinners_[8])})
        w->setToolTip(text(phrase::ExtraUnitsDistributed));
    cmdSetupOk_->setToolTip(text(phrase::StartNewWar));
    cmdSUPcncl_->setToolTip(text(phrase::ExitWithPreviousSettings));
    chkVultr_->setToolTip(text(phrase::CaptureCardsOnWipeOut));
}

void SetupPanel::showModel() {
    const SetupModel& m = game_.setup;
    // Boxes 0 to 8 take plrStrt 0 to 8 in order: the six armies, then the boxes of the player
    // count, cards and war options frames.
    for (std::size_t i = 0; i < 9; ++i) numbers_[i]->setNum(m.plrStrt[i]);
    for (std::size_t i = 0; i < 6; ++i) {
        QPalette pal = pctClr_[i]->palette();
        // Colour box i shows player i + 1, since the players array is read from index 1 here.
        pal.setColor(QPalette::Window, qcolor(game_.state.players[i + 1].displayColor));
        pctClr_[i]->setPalette(pal);
        // An army starting with fewer than 1 country is marked " X"; any count of 1 or more leaves
        // the box blank.
        pctClr_[i]->setText(m.plrStrt[i] < 1 ? QStringLiteral(" X") : QString());
        const i16 position = m.playerSelect[i];
        // A position outside the list's entries, such as -1, shows no entry at all.
        lists_[i]->setCurrentIndex(position >= 0 && position < lists_[i]->count() ? position : -1);
        lists_[i]->setEnabled(m.playerSelectEnabled[i]);
    }
    for (std::size_t k = 0; k < spinners_.size(); ++k) {
        spinners_[k]->setEnabled(m.spinnerEnabled[k]);
        spinners_[k]->setFace(m.spinnerFace[k]);
    }
    numbers_[7]->setEnabled(m.maxCardEnabled);
    Label1_->setEnabled(m.maxCardEnabled);
    numbers_[8]->setEnabled(m.extraEnabled);
    chkHidden_->setEnabled(m.cardChecksEnabled);
    chkVultr_->setEnabled(m.cardChecksEnabled);

    optRandom_->setChecked(m.optRandom);
    optPlr1_->setChecked(!m.optRandom);
    chkHidden_->setChecked(m.chkHidden);
    chkVultr_->setChecked(m.chkVultr);
    OptionNone_->setChecked(m.cardOption == cardMode::None);
    OptionFixed_->setChecked(m.cardOption == cardMode::Fixed);
    OptionIncrease_->setChecked(m.cardOption == cardMode::Increasing);
    chkMissions_->setChecked(m.chkMissions);
    optSupplyLines_->setChecked(m.supplyOption == supplyRule::Lines);
    optLimitSupply_->setChecked(m.supplyOption == supplyRule::Limited);
    optNoSupply_->setChecked(m.supplyOption == supplyRule::None);
    chkFast_->setChecked(m.chkFast);
    chkFastDice_->setChecked(m.chkFastDice);
    chkOpDice_->setChecked(m.chkOpDice);
    chkBorder_->setChecked(m.chkBorder);
    chkExtra_->setChecked(m.chkExtra);

    // The four option frames, with everything inside them, follow one enabled flag; the army
    // frames do not.
    for (QGroupBox* f : {PlayerNumber_, Frame8_, Frame7_, Frame9_}) f->setEnabled(m.framesEnabled);
    cmdSUPcncl_->setEnabled(m.cancelEnabled);
    cmdSetupOk_->setEnabled(m.declareEnabled);
    // The OK button's caption switches between the join and declare wording on joinCaption.
    cmdSetupOk_->setText(m.joinCaption ? words(WindowText::JoinWar, game_.language)
                                       : qs(game_.phrases[phrase::DeclareWar]));

    // Only a change of visibility acts. Showing also raises the panel and takes the keyboard
    // focus, which its Enter and Escape shortcuts need.
    if (m.visible && isHidden()) {
        show();
        raise();
        setFocus();
    } else if (!m.visible && !isHidden()) {
        hide();
    }
}

} // namespace tarkhal
