/*
 * Ties the game to the Qt widgets of the board window. attachBoard() has to come first: it builds
 * the renderer and panel pictures, then the panels, then the input routing and the game hooks, and
 * later methods dereference all of these. The layout methods place the panels for zoom, scrolling
 * and large fonts, and widen buttons to fit their captions. The pointer and keyboard handlers turn
 * positions into countries before passing them to the game's handlers. The View methods repaint
 * map regions, the dice, the two card panels and the pop-ups from the game state.
 */
#include "ui/board_view.h"

#include "display/banner_painter.h"
#include "display/board_zoom.h"
#include "display/country_focus.h"
#include "display/palette.h"
#include "display/scroll_math.h"
#include "lang/phrase_ids.h"
#include "lang/window_texts.h"
#include "rules/card_panel.h"
#include "rules/map_input.h"
#include "rules/speed_keys.h"
#include "rules/turn.h"
#include "ui/card_panel.h"
#include "ui/country_info_window.h"
#include "ui/dice_panel.h"
#include "ui/editor_window.h"
#include "ui/info_panel.h"
#include "ui/map_widget.h"
#include "ui/test_viewer.h"
#include "ui/transfer_panel.h"
#include "ui/victory_run.h"
#include "war/game.h"
#include "war/war_observers.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace tarkhal {

namespace {

// Rgb keeps red in the low byte, green in the next and blue in the third, so 0x0000FF gives pure
// red.
QColor qcolor(Rgb c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Turns each CR LF pair into a single LF so Qt lays out one line break where the text has one.
QString text(const std::string& s) {
    return QString::fromStdString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Sees the events of the widgets it watches before they do.
class EventTap final : public QObject {
  public:
    using Handler = std::function<void(QObject*, QEvent*)>;
    EventTap(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
    // Returning false lets every watched event go on to its widget: the tap only looks at events
    // and never swallows them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        handler_(watched, event);
        return false;
    }

  private:
    Handler handler_;
};

// A push button's caption keeps this much air between its text and each edge.
constexpr int kButtonPadding = 6;

// The text is measured with mnemonics shown, so the & marker is not counted as a character, and 6
// pixels are added on each side: a 40-pixel text needs 52.
int captionWidth(const QPushButton* b) {
    return b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() + 2 * kButtonPadding;
}

// Top-left of the second card panel in unzoomed map pixels, which is also where the map is saved
// from beneath it.
constexpr QPoint kCards2Place{440, 375};
// Exchange and Cancel lie left of the card panel, their right edges at 425.
constexpr int kCardButtonsRight = 425, kExchangeTop = 448, kCancelTop = 472;
// Runs from the top of the map down to the banner's lower edge.
constexpr QRect kBannerArea{kBannerLeft, 0, kBannerWidth, kBannerHeight + kBannerTop};

} // namespace

// Owns the war observers and the victory run so they live exactly as long as the view.
struct BoardView::Hooks {
    Hooks(BoardView& board, Game& game) : war(game), victory(board, game) {}
    WarObservers war;
    VictoryRun victory;
};

BoardView::BoardView() = default;
BoardView::~BoardView() = default;

// The order matters: the panels take pictures_, routeInput() connects to the panels, and the hooks
// come last. A device pixel ratio of 1.5 or more loads double-density pictures.
void BoardView::attachBoard(const Frame& frame) {
    frame_ = frame;
    game_ = frame.game;
    map_ = frame.map1;
    const int density = densityFor(frame.window ? frame.window->devicePixelRatioF() : 1.0);
    renderer_ = std::make_unique<MapRenderer>(frame.folder, density);
    pictures_ = std::make_unique<PanelPictures>(frame.folder, density);
    map_->setPicture(&renderer_->map());
    // Painted over the map picture on every repaint: the banner only while bannerShown_ is set,
    // then any board marks on top.
    map_->setOverlay([this](QPainter& painter) {
        if (bannerShown_)
            paintBanner(painter, game_->state, *pictures_,
                        game_->state.CardsUp || game_->cheats.seeAllCards,
                        renderer_->colourBlind());
        if (boardMarks_) boardMarks_(painter);
    });
    buildPanels();
    routeInput();
    hooks_ = std::make_unique<Hooks>(*this, *game_);
    hooks_->war.installOn(*game_);
    game_->hooks.add(hooks_->victory);
}

// Geometry is in unzoomed pixels. cards2_ and the Exchange and Cancel buttons are children of the
// map, so they scroll with it, while the other panels sit on the frame.
void BoardView::buildPanels() {
    QWidget* frame = frame_.picture1;
    info_ = new InfoPanel(frame);
    info_->setGeometry(8, 400, 177, 105);
    transfer_ = new TransferPanel(frame);
    transfer_->setGeometry(8, 256, 57, 137);
    auto button = [](QWidget* parent, const char* name, QRect place) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setAutoDefault(false);
        return b;
    };
    cmdAttack_ = button(frame, "cmdAttack", {72, 280, 49, 33});
    cmdMove_ = button(frame, "cmdMove", {72, 320, 49, 33});
    cmdEnd_ = button(frame, "cmdEnd", {72, 360, 49, 33});
    // The turn buttons start disabled until the game enables them.
    setTurnButtons(false, false, false);
    dice_ = new DicePanel(*pictures_, frame);
    dice_->move(dicePlace_);
    dice_->setSizeAtZoom1({137, 73});
    cards_ = new CardPanel(*pictures_, 1, frame);
    cards_->move(cardsPlace_);
    // The second panel shows slots 6 and up, which is why drawCard() subtracts 5 for it.
    cards2_ = new CardPanel(*pictures_, 6, map_);
    cards2_->move(kCards2Place);
    cards2_->hide();
    cmdExchange_ = button(map_, "cmdExchange", {360, kExchangeTop, 65, 25});
    cmdCardCncl_ = button(map_, "cmdCardCncl", {360, kCancelTop, 65, 25});
    for (QPushButton* b : {cmdExchange_, cmdCardCncl_}) {
        QFont small = b->font();
        small.setPixelSize(11);
        b->setFont(small);
        b->hide();
    }
    infoWindow_ = new CountryInfoWindow(frame_.window);
    // Ticking "don't show any more" turns off the reshuffle notice option.
    infoWindow_->onDontShowAgain = [this] { setReshuffleNoticeOn(false); };
}

void BoardView::routeInput() {
    Game& g = *game_;
    map_->onMove = [this](QPoint at) { Map1_MouseMove(at); };
    map_->onPress = [this](Qt::MouseButton button, QPoint) { Map1_MouseDown(button); };
    map_->onClick = [this] { Map1_Click(); };
    map_->onDoubleClick = [this] { Map1_DblClick(); };
    map_->onArrow = [this](int dx, int dy) { moveKeyboardFocus(dx, dy); };
    map_->onKeyClick = [this](bool doubleClick) { keyClick(doubleClick); };
    map_->onKeyInformation = [this] { showCountryInformation(keyCountry_); };
    map_->onZoomWheel = [this](int steps, QPointF at) {
        if (onZoomWheel) onZoomWheel(steps, at);
    };

    QObject::connect(cmdAttack_, &QPushButton::clicked, cmdAttack_, [&g] { cmdAttack_Click(g); });
    QObject::connect(cmdMove_, &QPushButton::clicked, cmdMove_, [&g] { cmdMove_Click(g); });
    QObject::connect(cmdEnd_, &QPushButton::clicked, cmdEnd_, [&g] { cmdEnd_Click(g); });
    QObject::connect(cmdExchange_, &QPushButton::clicked, cmdExchange_,
                     [&g] { cmdExchange_Click(g); });
    QObject::connect(cmdCardCncl_, &QPushButton::clicked, cmdCardCncl_,
                     [&g] { cmdCardCncl_Click(g); });
    transfer_->onRate = [this, &g](short units) {
        tfRate_Click(g, units);
        // tfRate_Click may refuse the new rate, so the panel is set back to whatever rate the
        // state holds.
        transfer_->select(g.state.transferNmbr); // a refused click leaves the rate as it was
    };
    for (CardPanel* panel : {cards_, cards2_}) {
        // The raw coordinates are kept for pctCards_Click. The second panel's coordinates run 100
        // below the first's, so 100 is taken off before scaling to shown pixels for auto scroll: y
        // 130 on the second panel is row 30 of that panel.
        panel->onPointer = [this, panel](int x, int y) {
            cardPointerX_ = x;
            cardPointerY_ = y;
            // back in the panel's pixels as it is shown
            const int onPanel = panel->firstSlot() > 1 ? y - 100 : y;
            panelPointerMove(panel, {zoomed(x, panel->zoom()), zoomed(onPanel, panel->zoom())});
        };
        panel->onClick = [this, &g, panel](Qt::MouseButton button) {
            if (button == Qt::LeftButton) pctCards_Click(g, cardPointerX_, cardPointerY_);
            // A right click on the first panel with the editor on opens the editor without
            // choosing a country.
            if (button == Qt::RightButton && panel == cards_ && g.cheats.editorOn) editCountry(0);
        };
        panel->onKeyClick = [&g, panel](int slot) {
            // A click at the middle of the slot, as the pointer would make it.
            const QPoint at = cardSlotPosition(slot) + QPoint(kCardWidth / 2, kCardHeight / 2);
            // Adds the same 100 offset that pointer coordinates carry on the second panel, so a
            // key press and a click on the same slot reach pctCards_Click alike.
            pctCards_Click(g, at.x(), panel->firstSlot() > 1 ? at.y() + 100 : at.y());
        };
    }
    // The dice and information panels scroll the map as the pointer nears an
    // edge; the window previews the speed and pause keys.
    keyFilter_ = new EventTap(frame_.window, [this](QObject* watched, QEvent* event) {
        if (event->type() == QEvent::MouseMove && (watched == dice_ || watched == info_)) {
            auto* panel = static_cast<QWidget*>(watched);
            panelPointerMove(panel, static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::KeyPress && watched == frame_.window) {
            keyPreview(*static_cast<QKeyEvent*>(event));
        }
    });
    // Mouse tracking is needed so move events reach the filter without a button held down.
    dice_->setMouseTracking(true);
    info_->setMouseTracking(true);
    dice_->installEventFilter(keyFilter_);
    info_->installEventFilter(keyFilter_);
    frame_.window->installEventFilter(keyFilter_);
}

void BoardView::afterVictoryDisplay(std::function<void()> then) {
    hooks_->victory.afterVictory = std::move(then);
}

// ---- layout ------------------------------------------------------------------

void BoardView::placePlayPanels(int frameHeight) {
    // Does nothing before buildPanels() has run. Only the vertical positions change; each panel
    // keeps its x.
    if (!info_) return;
    const PlayPanelTops tops = playPanelTops(frameHeight);
    info_->move(info_->x(), tops.info);
    transfer_->move(transfer_->x(), tops.transfer);
    cmdAttack_->move(cmdAttack_->x(), tops.attack);
    cmdMove_->move(cmdMove_->x(), tops.move);
    cmdEnd_->move(cmdEnd_->x(), tops.pass);
}

// h and v are the scroll bars' values. The map sits at boardLeft_ less h, and the dice and first
// card panel are kept over their zoomed places on it.
void BoardView::followScroll(int h, int v) {
    if (!dice_) return;
    const auto onFrame = [this, h, v](QPoint mapPlace) {
        return QPoint(boardLeft_ + zoomed(mapPlace.x(), zoom_) - h,
                      zoomed(mapPlace.y(), zoom_) - v);
    };
    map_->move(onFrame({0, 0}));
    dice_->move(onFrame(dicePlace_));
    cards_->move(onFrame(cardsPlace_));
}

// cards2_ is moved to its zoomed place on the map, and fitCaptions() places Exchange and Cancel
// again for the new zoom.
void BoardView::setBoardZoom(double zoom, int left) {
    zoom_ = zoom;
    boardLeft_ = left;
    map_->setZoom(zoom);
    for (ZoomedWidget* panel : std::initializer_list<ZoomedWidget*>{dice_, cards_, cards2_})
        panel->setZoom(zoom);
    cards2_->move(zoomed(kCards2Place.x(), zoom), zoomed(kCards2Place.y(), zoom));
    fitCaptions(); // Exchange and Cancel keep to the card panel
}

// The rightmost edge of the column plus the information panel's left margin gives equal air on
// both sides: info at x 8 and 177 wide ends at 185, giving 193.
int BoardView::playPanelColumn() const {
    int right = 0;
    for (const QWidget* w : std::initializer_list<const QWidget*>{info_, transfer_, cmdAttack_})
        right = std::max(right, w->geometry().right() + 1);
    return right + info_->x();
}

// A ratio of 1.25 gives 1 and 1.5 gives 2: only two densities exist.
int BoardView::densityFor(double devicePixelRatio) {
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

// The board is painted afresh from the state on the new sheets; the panels
// keep their places and contents and only read their pictures again.
void BoardView::useDensity(int density) {
    // Nothing is rebuilt when the density is unchanged. The new renderer takes over the old one's
    // 3D, colour-blind and number-font settings.
    if (!renderer_ || density == renderer_->density()) return;
    auto board = std::make_unique<MapRenderer>(frame_.folder, density);
    board->setDisplay3D(renderer_->display3D());
    board->setColourBlind(renderer_->colourBlind());
    board->setNumberFont(game_->setup.advOption[adv::LargeFont], largeFonts_);
    renderer_ = std::move(board);
    ++boardBuilds_;
    // The board is painted from the state only while the banner is shown, that is, while a war is
    // on the map rather than cleared.
    if (bannerShown_) renderer_->refreshMap(game_->state);
    // The map must take the new picture, because the old renderer and its picture are gone once
    // replaced.
    map_->setPicture(&renderer_->map());
    pictures_->load(frame_.folder, density);
    cards_->setGround(pictures_->cardsGround);
    cards2_->setGround(secondPanelGround());
    map_->update();
    dice_->update();
}

// The transfer panel is 2055 twips tall: at least 150 pixels means that the
// system draws its fonts at 120 dots per inch or more.
bool BoardView::measuresLargeFonts() const {
    const int dpi = frame_.window ? frame_.window->logicalDpiY() : 96;
    // Integer arithmetic: 96 dpi gives 137 pixels, 105 dpi gives 149 and 106 dpi gives 151, the
    // first value that counts.
    return 2055 * dpi / 1440 >= 150;
}

// Applies the fixed large-font layout, then shrinks each tool button whose name starts with "Tool"
// to 80 %: a 30×30 button at (100, 10) becomes 24×24 at (80, 8). fitCaptions() then widens
// whatever the captions need.
void BoardView::arrangeForLargeFonts() {
    largeFonts_ = true;
    widths_ = kLargeFontWidths;
    map_->move(0, 0);
    map_->setSizeAtZoom1({838, 588});
    dice_->move(dicePlace_);
    dice_->setSizeAtZoom1({137, 73});
    info_->setGeometry(8, 400, 177, 105);
    info_->setBaseFontSize(6);
    transfer_->setGeometry(8, 251, 67, 142);
    transfer_->restackForLargeFonts();
    int y = 280;
    for (QPushButton* b : {cmdAttack_, cmdMove_, cmdEnd_}) {
        b->setGeometry(80, y, 55, 33);
        y += 40;
    }
    cmdExchange_->setGeometry(344, 448, 81, 25);
    cmdCardCncl_->setGeometry(344, 472, 81, 25);
    QFont exchangeFont = cmdExchange_->font();
    exchangeFont.setPointSizeF(5);
    cmdExchange_->setFont(exchangeFont);
    for (QToolButton* tool : frame_.window->findChildren<QToolButton*>()) {
        if (!tool->objectName().startsWith(QStringLiteral("Tool"))) continue;
        const QRect r = tool->geometry();
        tool->setGeometry(int(r.x() * 0.8), int(r.y() * 0.8), int(r.width() * 0.8),
                          int(r.height() * 0.8));
    }
    fitCaptions();
}

// widths_ holds the minimum widths, and buttons only ever grow beyond them. If the transfer panel
// must widen, the turn buttons shift right by the same amount: a minimum of 57 that needs 70 moves
// them 13 pixels. All three turn buttons take the widest caption's width, and so do both card
// buttons.
void BoardView::fitCaptions() {
    const int transferWidth = std::max(widths_.transfer, transfer_->neededWidth());
    transfer_->resize(transferWidth, transfer_->height());
    // The turn buttons keep their distance to the right of the transfer panel.
    const int turnLeft = widths_.turnLeft + transferWidth - widths_.transfer;
    int turnWidth = widths_.turnButton;
    for (const QPushButton* b : {cmdAttack_, cmdMove_, cmdEnd_})
        turnWidth = std::max(turnWidth, captionWidth(b));
    for (QPushButton* b : {cmdAttack_, cmdMove_, cmdEnd_})
        b->setGeometry(turnLeft, b->y(), turnWidth, b->height());
    int cardWidth = widths_.cardButton;
    for (const QPushButton* b : {cmdExchange_, cmdCardCncl_})
        cardWidth = std::max(cardWidth, captionWidth(b));
    placeCardButtons(cardWidth);
}

// Exchange and Cancel keep their right edge beside the card panel, at any zoom.
void BoardView::placeCardButtons(int width) {
    // The right edge stays at the zoomed 425, so a wider caption makes the button grow to the
    // left.
    const int right = zoomed(kCardButtonsRight, zoom_);
    cmdExchange_->setGeometry(right - width, zoomed(kExchangeTop, zoom_), width,
                              cmdExchange_->height());
    cmdCardCncl_->setGeometry(right - width, zoomed(kCancelTop, zoom_), width,
                              cmdCardCncl_->height());
}

void BoardView::applyPanelWords() {
    const PhraseTable& p = game_->phrases;
    // The base font size is 6 with large fonts, 8.25 in Italian and 9.75 otherwise.
    info_->setBaseFontSize(largeFonts_ ? 6 : game_->language == kItalian ? 8.25 : 9.75);
    transfer_->setCaption(text(p[phrase::Transfer]));
    transfer_->setAllCaption(text(p[phrase::TransferAll]));
    cmdAttack_->setText(text(p[phrase::AttackCommand]));
    cmdMove_->setText(text(p[phrase::MoveCommand]));
    cmdEnd_->setText(text(p[phrase::PassCommand]));
    cmdExchange_->setText(text(p[phrase::Exchange]));
    cmdCardCncl_->setText(text(p[phrase::Cancel]));
    // Captions set widths, so the buttons are fitted again after new words, and the banner area is
    // repainted while it is shown.
    fitCaptions();
    if (bannerShown_) map_->updateMap(kBannerArea);
}

void BoardView::chooseDisplayFor(int screenDepth) {
    // 3D display needs a colour depth of at least 16 bits.
    renderer_->setDisplay3D(screenDepth >= 16);
    renderer_->setNumberFont(game_->setup.advOption[adv::LargeFont],
                             largeFonts_); // as stored at the last close
    if (frame_.display3D) frame_.display3D->setChecked(renderer_->display3D());
    applyPalette(game_->state, paletteOptions());
    // Every missing picture, from the board and from the panels, is listed in one error message,
    // joined by commas.
    if (!renderer_->missingPictures().isEmpty() || !pictures_->missing.isEmpty()) {
        const QStringList missing = renderer_->missingPictures() + pictures_->missing;
        const int language = game_->language;
        game_->ports().dialogs.message(fillText(windowText(WindowText::MissingPictures, language),
                                                {missing.join(QStringLiteral(", ")).toStdString()}),
                                       windowText(WindowText::MissingFile, language),
                                       MessageIcon::Error);
    }
}

PaletteOptions BoardView::paletteOptions() const {
    const auto& o = game_->setup.advOption;
    return {renderer_->display3D(), o[adv::GreenSaturation], o[adv::YellowSaturation],
            o[adv::GrayLuminosity], renderer_->colourBlind()};
}

void BoardView::mnu3Ddisplay_Click() {
    // Switching 3D on below 16 bits asks first. Answering no unticks the menu item and changes
    // nothing else.
    if (renderer_->display3D()) {
        renderer_->setDisplay3D(false);
    } else {
        const int depth = frame_.window ? frame_.window->depth() : 24;
        if (depth < 16 && !game_->ports().dialogs.askYesNo(game_->phrases[phrase::HighColorFor3D],
                                                           game_->phrases[phrase::Warning],
                                                           MessageIcon::Warning)) {
            if (frame_.display3D) frame_.display3D->setChecked(false);
            return;
        }
        renderer_->setDisplay3D(true);
    }
    if (frame_.display3D) frame_.display3D->setChecked(renderer_->display3D());
    applyPalette(game_->state, paletteOptions());
    updateSetupScreen();
    // During board set-up the map is cleared and the set-up display restarts from its first step;
    // otherwise the board is repainted from the state.
    if (game_->state.currentMode == mode::BoardSetup) {
        clearMap();
        game_->state.dealStep = 1; // the board set-up display starts again
    } else {
        refreshMap();
    }
}

// ---- pointer -----------------------------------------------------------------

i16 BoardView::countryAt(int x, int y) const {
    return renderer_->countryAt(game_->state, x, y);
}

// Map pixels become frame pixels through the zoom and the column's width. Each bar moves only
// while it is visible: the horizontal one with kAutoScrollMargin on both sides, the vertical one
// with 30 and 24.
void BoardView::autoScrollTo(int mapX, int mapY) {
    // The bars scroll the zoomed board with the column beside it.
    const int x = boardLeft_ + zoomed(mapX, zoom_), y = zoomed(mapY, zoom_);
    QScrollBar* h = frame_.hScroll;
    QScrollBar* v = frame_.vScroll;
    const QWidget* frame = frame_.picture1;
    if (h && !h->isHidden()) {
        pointerX_ = mapX;
        h->setValue(autoScrollStep(x, h->value(), frame->width(), kAutoScrollMargin,
                                   kAutoScrollMargin, h->minimum(), h->maximum()));
    }
    if (v && !v->isHidden()) {
        pointerY_ = mapY;
        v->setValue(
            autoScrollStep(y, v->value(), frame->height(), 30, 24, v->minimum(), v->maximum()));
    }
}

// A board zoomed far beyond the frame scrolls more than auto scroll's steps
// to bring the keyboard's mark back into sight: the mark to the middle.
void BoardView::revealOnFrame(QPoint mapPoint) {
    // A bar's value is the first board pixel in view. A point outside [value, value + extent) is
    // centred: with an extent of 600 and a value of 0, a point at 900 sets the value to 600.
    const auto reveal = [](QScrollBar* bar, int at, int extent) {
        if (bar && !bar->isHidden() && (at < bar->value() || at >= bar->value() + extent))
            bar->setValue(at - extent / 2);
    };
    reveal(frame_.hScroll, boardLeft_ + zoomed(mapPoint.x(), zoom_), frame_.picture1->width());
    reveal(frame_.vScroll, zoomed(mapPoint.y(), zoom_), frame_.picture1->height());
}

bool BoardView::autoScrollOn() const {
    return frame_.autoScroll && frame_.autoScroll->isChecked();
}

void BoardView::Map1_MouseMove(QPoint at) {
    pointerX_ = at.x();
    pointerY_ = at.y();
    if (autoScrollOn()) autoScrollTo(pointerX_, pointerY_);
}

void BoardView::panelPointerMove(QWidget* panel, QPoint at) {
    if (!autoScrollOn()) return;
    // The panel point goes to global coordinates, then into the map widget, then back to unzoomed
    // map pixels.
    const QPoint onMap = mapPixelAt(map_->mapFromGlobal(panel->mapToGlobal(QPointF(at))), zoom_);
    autoScrollTo(onMap.x(), onMap.y());
}

void BoardView::Map1_MouseDown(Qt::MouseButton button) {
    tarkhal::updateTestViewer(*game_, "Start mouse down");
    // A right click opens the editor on a real country while the editor is on. Otherwise it asks
    // for the country's information, which ignores anything outside 1 to kCountries.
    if (button == Qt::RightButton) {
        const i16 country = countryAt(pointerX_, pointerY_);
        if (game_->cheats.editorOn && country >= 1 && country <= kCountries)
            editCountry(country);
        else
            showCountryInformation(country);
    }
    tarkhal::updateTestViewer(*game_, "End mouse down");
}

void BoardView::Map1_Click() {
    const i16 country = countryAt(pointerX_, pointerY_);
    // Clicking a country moves the keyboard mark there, so arrow keys carry on from the last
    // click.
    if (country >= 1 && country <= kCountries) markKeyboardCountry(country);
    tarkhal::Map1_Click(*game_, country, pointerX_, pointerY_);
}

void BoardView::Map1_DblClick() {
    tarkhal::Map1_DblClick(*game_, countryAt(pointerX_, pointerY_), pointerX_, pointerY_);
}

// ---- the keyboard on the map -------------------------------------------------

void BoardView::moveKeyboardFocus(int dx, int dy) {
    const GameState& s = game_->state;
    i16 next = 0;
    // The first arrow picks the lowest-numbered country of the army whose turn it is, or country 1
    // if that army owns none. Later arrows follow countryInDirection, and a result of 0 leaves the
    // mark where it is.
    if (keyCountry_ == 0) {
        // The first arrow key lands on a country of the army whose turn it is.
        for (i16 c = 1; c <= kCountries && next == 0; ++c)
            if (s.countryOwner[static_cast<std::size_t>(c)] == s.playerTurn) next = c;
        if (next == 0) next = 1;
    } else {
        next = countryInDirection(s, keyCountry_, dx, dy);
    }
    if (next != 0) markKeyboardCountry(next);
}

void BoardView::markKeyboardCountry(i16 country) {
    keyCountry_ = country;
    const QPoint at = countryFocusPoint(game_->state, country);
    map_->setFocusMark(at);
    // The view scrolls to the mark only while the map has keyboard focus.
    if (map_->hasFocus()) {
        autoScrollTo(at.x(), at.y());
        revealOnFrame(at);
    }
    // What a screen reader says of the marked country: its name, owner and units.
    const GameState& s = game_->state;
    const auto c = static_cast<std::size_t>(country);
    const i16 owner = s.countryOwner[c];
    QString name = QString::fromStdString(s.countryRecords[c].trimmedName());
    // Owner and units are read out only for a country owned by an army from 1 to kArmies.
    if (owner >= 1 && owner <= kArmies)
        name += QStringLiteral(", ") +
                text(s.players[static_cast<std::size_t>(owner)].name).trimmed() +
                QStringLiteral(", ") + QString::number(s.countryScore[c]);
    map_->setAccessibleName(name);
    QAccessibleEvent event(map_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void BoardView::keyClick(bool doubleClick) {
    // With no mark yet, the first key press only places one.
    if (keyCountry_ == 0) return moveKeyboardFocus(0, 0);
    const QPoint at = countryFocusPoint(game_->state, keyCountry_);
    // The pointer fields take the mark's point, so later handlers that read the pointer, such as
    // the editor, see this country.
    pointerX_ = at.x();
    pointerY_ = at.y();
    // A double click is a click and then the double click, as the mouse makes it.
    tarkhal::Map1_Click(*game_, keyCountry_, at.x(), at.y());
    if (doubleClick) tarkhal::Map1_DblClick(*game_, keyCountry_, at.x(), at.y());
    markKeyboardCountry(keyCountry_); // the units and owner may have changed
}

void BoardView::showCountryInformation(i16 country) {
    if (country < 1 || country > kCountries) return;
    const CountryInformation info = countryInformation(game_->state, game_->phrases, country);
    infoWindow_->showInformation(text(info.title), text(info.text), false, true, QString());
}

void BoardView::editCountry(i16 country) {
    // Built for the first edit: only a typed command turns the editor on.
    if (!editor_) editor_ = new EditorWindow(*game_, frame_.window);
    if (country != 0) {
        const GameState& s = game_->state;
        const auto c = static_cast<std::size_t>(country);
        editor_->setCountry(country, QString::fromStdString(s.countryRecords[c].trimmedName()),
                            s.countryScore[c], s.countryOwner[c]);
    }
    // By the pointer as the player sees it on the zoomed board.
    editor_->edit({zoomed(pointerX_, zoom_), zoomed(pointerY_, zoom_)},
                  frame_.window->frameGeometry().topLeft());
}

void BoardView::keyPreview(const QKeyEvent& key) {
    // Alt+P is the mnemonic of "&Pass" even while the button is disabled, and
    // Ctrl with a key is a shortcut: neither is a speed key.
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return;
    static const QString keys = QStringLiteral("+=-_pP");
    const QString typed = key.text();
    // Only a single typed character among + = - _ p P goes to the game.
    if (typed.size() == 1 && keys.contains(typed[0])) Form_KeyPress(*game_, typed[0].toLatin1());
}

// ---- View: the map -----------------------------------------------------------

void BoardView::paintCountry(i16 country, Rgb color) {
    // Accepts slots up to kCountrySlots, a wider range than the kCountries used by the pointer
    // checks. Only the rectangle the renderer returns is repainted.
    if (country < 1 || country > kCountrySlots) return;
    map_->updateMap(renderer_->paintCountry(game_->state, country, color));
}

void BoardView::setUnits(i16 country, i16 units) {
    if (country < 1 || country > kCountrySlots) return;
    map_->updateMap(renderer_->setUnits(game_->state, country, units));
}

void BoardView::refreshMap() {
    renderer_->refreshMap(game_->state);
    // bannerShown_ records whether a war is drawn on the map: refreshMap sets it, clearMap clears
    // it, and the overlay and useDensity read it.
    bannerShown_ = true;
    map_->update();
}

void BoardView::clearMap() {
    renderer_->clearMap();
    bannerShown_ = false;
    map_->update();
}

void BoardView::updateMap() {
    map_->update();
}

void BoardView::drawBanner() {
    bannerShown_ = true;
    map_->updateMap(kBannerArea);
}

void BoardView::advancedChangeColor() {
    renderer_->advancedChangeColor(game_->state, paletteOptions(),
                                   game_->setup.advOption[adv::LargeFont], largeFonts_);
    map_->update();
}

// ---- View: the panels ----------------------------------------------------------

void BoardView::drawPiece(const EventPiece& piece) {
    if (info_) info_->drawPiece(piece);
}

void BoardView::setInfoBackground(Rgb color) {
    info_->setBackground(qcolor(color));
}

void BoardView::setTurnButtons(bool attack, bool move, bool pass) {
    cmdAttack_->setEnabled(attack);
    cmdMove_->setEnabled(move);
    cmdEnd_->setEnabled(pass);
}

void BoardView::enableAttackButton(bool on) {
    cmdAttack_->setEnabled(on);
}

void BoardView::showCardButtons(bool shown) {
    cmdExchange_->setVisible(shown);
    cmdCardCncl_->setVisible(shown);
}

void BoardView::selectTransferRate(i16 transferNmbr) {
    transfer_->select(transferNmbr);
}

void BoardView::drawDice() {
    dice_->showDice(game_->state.diceValues);
}

void BoardView::clearDice() {
    dice_->clear();
}

void BoardView::clearCardPanel() {
    cards_->clear();
}

// Faces show while the army handles its cards (mode::CardsFaceUp and mode::CardPanel), when cards
// are not hidden, or once every card is to be seen; a card chosen for an
// exchange is drawn on the lower row.
void BoardView::drawCard(i16 slot, i16 kind, bool kept) {
    // Slots 1 to 5 go to the first panel and 6 onward to the second panel at slot − 5. Face-down
    // cards use cardFace(0, true).
    if (slot < 1 || slot > kCardSlots) return;
    const i16 m = game_->state.currentMode;
    const bool face = m == mode::CardsFaceUp || m == mode::CardPanel || game_->state.CardsUp ||
                      game_->cheats.seeAllCards;
    const QRect source = face ? cardFace(kind, kept) : cardFace(0, true);
    if (slot <= 5)
        cards_->showCard(slot, source);
    else
        cards2_->showCard(slot - 5, source);
}

// Cards are packed from slot 1, so drawing stops at the first empty slot. The second panel is
// cleared only when chkVultr is set, and drawCard() handles every slot including those from 6 up.
void BoardView::drawCardPanel() {
    cards_->clear();
    if (game_->setup.chkVultr) clearSecondCardPanel();
    const GameState& s = game_->state;
    // Nothing beyond the clearing happens when the turn belongs to no army from 1 to kArmies.
    if (s.playerTurn < 1 || s.playerTurn > kArmies) return;
    const PlayerRecord& p = s.players[static_cast<std::size_t>(s.playerTurn)];
    for (i16 slot = 1; slot <= kCardSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (p.cards[i] == 0) break;
        drawCard(slot, p.cards[i], p.cardKeep[i]);
    }
}

QImage BoardView::secondPanelGround() const {
    // Takes the panel-sized part of the second panel's ground as 32-bit RGB.
    QImage ground = pictures_->cards2Ground
                        .copy(pictures_->source(QRect(0, 0, kCardPanelWidth, kCardPanelHeight)))
                        .convertToFormat(QImage::Format_RGB32);
    if (!pctTmp_.isNull()) {
        QPainter painter(&ground);
        // The saved map is ANDed into the ground: white parts of the ground let the map show
        // through, and black parts stay black.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(0, 0, pctTmp_);
    }
    return ground;
}

void BoardView::saveMapUnderSecondCardPanel() {
    const int d = renderer_->density(); // the map's own pixels
    // The renderer's picture is density times larger, so at density 2 the place and size are
    // doubled before copying.
    pctTmp_ = renderer_->map().copy(
        QRect(kCards2Place * d, QSize(kCardPanelWidth, kCardPanelHeight) * d));
}

void BoardView::clearSecondCardPanel() {
    cards2_->clear();
    cards2_->setGround(secondPanelGround());
}

void BoardView::showSecondCardPanel(bool shown) {
    // Hiding always works, but showing needs chkVultr. The panel is cleared, raised above the map
    // and filled from slot 6 onward.
    if (!shown) {
        cards2_->hide();
        return;
    }
    if (!game_->setup.chkVultr) return;
    clearSecondCardPanel();
    cards2_->show();
    cards2_->raise();
    const GameState& s = game_->state;
    if (s.playerTurn < 1 || s.playerTurn > kArmies) return;
    const PlayerRecord& p = s.players[static_cast<std::size_t>(s.playerTurn)];
    for (i16 slot = 6; slot <= kCardSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (p.cards[i] == 0) break;
        drawCard(slot, p.cards[i], p.cardKeep[i]);
    }
}

// ---- View: pop-ups and the test viewer ----------------------------------------

bool BoardView::showInformation(const std::string& title, const std::string& body, bool dontShowBox,
                                bool modal) {
    return infoWindow_->showInformation(text(title), text(body), dontShowBox, modal,
                                        text(game_->phrases[phrase::DontShowAnyMore]));
}

bool BoardView::reshuffleNoticeOn() const {
    return !frame_.reshuffleNotice || frame_.reshuffleNotice->isChecked();
}

void BoardView::setReshuffleNoticeOn(bool on) {
    if (frame_.reshuffleNotice) frame_.reshuffleNotice->setChecked(on);
}

void BoardView::updateTestViewer(i16 mode, i16 army, bool timer1, bool timer2,
                                 std::string_view checkpoint) {
    // With the test viewer off, any viewer already built is hidden and nothing is shown.
    if (!game_->cheats.testViewerOn) {
        if (frmTst_) frmTst_->hide();
        return;
    }
    if (!frmTst_) { // built when its command first shows it: most wars never do
        frmTst_ = new TestViewer(frame_.picture1);
        frmTst_->move(200, 400);
    }
    frmTst_->show();
    frmTst_->showState(mode, army, timer1, timer2, text(std::string(checkpoint)));
    frmTst_->raise();
}

} // namespace tarkhal
