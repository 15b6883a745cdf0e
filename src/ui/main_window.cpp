/*
 * Builds and drives the game's main window: menus, an eleven-button tool box, the map frame with
 * its scroll bars, and side windows built on first use, all around one game_ object wired to ports
 * that include this window. Menu actions are found later by object name through action(), so the
 * names given in buildMenus must match every later lookup. Most menu and tool handlers forward to
 * free functions that act on game_, while this class keeps check marks, tool buttons and layout in
 * step. Form_Resize recomputes the frame, the zoom and the scroll ranges after every resize, zoom
 * or tool box change. Side windows, once built, are updated as the model changes.
 */
#include "ui/main_window.h"

#include "ai/computer_hooks.h"
#include "ai/computer_turn.h"
#include "display/board_zoom.h"
#include "display/picture_file.h"
#include "display/scroll_math.h"
#include "lang/chronicle_phrases.h"
#include "lang/phrase_ids.h"
#include "model/board_reads.h"
#include "model/personal_settings.h"
#include "net/chat.h"
#include "net/join_order.h"
#include "net/remote_setup.h"
#include "net/rmote.h"
#include "net/sync.h"
#include "net/transport/local_addresses.h"
#include "rules/chronicle_follow.h"
#include "rules/see_mission.h"
#include "rules/turn.h"
#include "setup/advanced_options.h"
#include "setup/board_timer.h"
#include "setup/declare_war.h"
#include "setup/setup_screen.h"
#include "setup/spinners.h"
#include "setup/war_commands.h"
#include "setup/war_folder.h"
#include "ui/advanced_dialog.h"
#include "ui/advice_display.h"
#include "ui/charts_window.h"
#include "ui/chronicle_window.h"
#include "ui/expert_thinker.h"
#include "ui/info_panel.h"
#include "ui/language_dialog.h"
#include "ui/map_widget.h"
#include "ui/message_window.h"
#include "ui/network_window.h"
#include "ui/setup_panel.h"
#include "ui/war_dialogs.h"
#include "ui/window_words.h"
#include "war/timer_ticks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace tarkhal {

namespace {
// The map's size at zoom 1; Form_Resize derives the zoom and the scroll ranges from it.
constexpr int kMapWidth = 836;
constexpr int kMapHeight = 589;
// How often the chronicle looks at what arrived from other terminals: often
// enough to follow automatic dice, seldom enough to cost nothing.
constexpr int kFollowElsewhereMs = 100;

QColor qcolor(Rgb c) {
    // As the shifts read it, Rgb holds red in the low byte, then green, then blue: 0x0000FF
    // becomes pure red.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The colour a widget's ground is filled with.
void setGround(QWidget* w, Rgb color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, qcolor(color));
    w->setPalette(pal);
}
} // namespace

MainWindow::MainWindow(const QString& programFolder, ListenOn listenOn, const QString& warFolder)
    : game_(Ports{random_, timers_, clock_, settings_, dialogs_, events_, *this}),
      programFolder_(programFolder), port_(listenOn) {
    setObjectName(QStringLiteral("VorlForm1"));
    setWindowTitle(QStringLiteral("Tarkhal"));
    dialogs_.setParent(this);
    game_.programFolder = programFolder.toStdString();
    // warFolder is stored only when it differs from the program folder; otherwise game_.warFolder
    // keeps its default.
    if (warFolder != programFolder) game_.warFolder = warFolder.toStdString();
    // A save cut short by a crash or a kill leaves its temporary file behind.
    removeLeftoverSaves(game_.warsFolder());

    // Build order matters: attachBoardToWindow needs the map frame, and it looks up actions made
    // by buildMenus, so both come before it.
    central_ = new QWidget(this);
    central_->setAutoFillBackground(true);
    setCentralWidget(central_);
    buildMenus();
    buildToolBox();
    buildMapFrame();
    attachBoardToWindow();
    buildNetwork();
    // The chronicle of a network war follows the turns played elsewhere
    // whether or not its window was ever opened.
    auto* followElsewhere = new QTimer(this);
    connect(followElsewhere, &QTimer::timeout, this, [this] { followWarElsewhere(game_); });
    followElsewhere->start(kFollowElsewhereMs);
    afterVictoryDisplay([this] { offerCharts(); });
    // The thinker is made before the timers get their handler, because timerTick asks it about
    // Timer2.
    thinker_ = std::make_unique<ExpertThinker>(game_);
    timers_.setHandler([this](TimerId id) { timerTick(id); });
    // Starts at the largest inner size plus the menu bar.
    resize(kMaxInnerWidth, kMaxInnerHeight + menuBar()->sizeHint().height());
    // startWindow_ is the reference for fitting the board; layOutFor later shifts it along with
    // the window.
    startWindow_ = size();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const char* name) const {
    // Returns null for an unknown name, and every caller dereferences the result at once.
    return findChild<QAction*>(QString::fromLatin1(name));
}

void MainWindow::buildMenus() {
    // Each action's object name is also its first text; selectWords replaces the text but leaves
    // the name for action() lookups.
    auto add = [this](QMenu* menu, const char* name, bool checkable = false,
                      QKeySequence keys = {}) {
        auto* a = menu->addAction(QString::fromLatin1(name));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        if (!keys.isEmpty()) a->setShortcut(keys);
        return a;
    };
    // Menu titles start empty and are filled in by selectWords.
    mnuFile_ = menuBar()->addMenu(QString());
    connect(add(mnuFile_, "mnuFileNew"), &QAction::triggered, this, &MainWindow::mnuFileNew_Click);
    connect(add(mnuFile_, "mnuFileReset", false, QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, &MainWindow::mnuFileReset_Click);
    connect(add(mnuFile_, "mnuFileLoadWar", false, QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &MainWindow::mnuFileLoadWar_Click);
    connect(add(mnuFile_, "mnuFileSaveWar", false, QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::mnuFileSaveWar_Click);
    connect(add(mnuFile_, "mnuFileWarAs"), &QAction::triggered, this,
            &MainWindow::mnuFileWarAs_Click);
    mnuFile_->addSeparator();
    connect(add(mnuFile_, "mnuFileNetwork"), &QAction::triggered, this,
            &MainWindow::mnuFileNetwork_Click);
    mnuFile_->addSeparator();
    connect(add(mnuFile_, "mnuFileExit", false, QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &MainWindow::mnuFileExit_Click);

    mnuOptions_ = menuBar()->addMenu(QString());
    // A checkable action flips its own check mark before triggered fires; the toggle then sets the
    // mark again so the menu, the tool button and the game agree.
    connect(add(mnuOptions_, "optnFastWar", true, QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, [this](bool on) { fastWarToggle(on); });
    connect(add(mnuOptions_, "mnuDiceFast", true, QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, [this](bool on) { fastDiceToggle(on); });
    connect(add(mnuOptions_, "optnBrdrClr", true), &QAction::triggered, this,
            &MainWindow::optnBrdrClr_Click);
    connect(add(mnuOptions_, "mnu3Ddisplay", true), &QAction::triggered, this,
            [this] { mnu3Ddisplay_Click(); });
    connect(add(mnuOptions_, "mnuColourBlind", true), &QAction::triggered, this,
            &MainWindow::colourBlindToggle);
    connect(add(mnuOptions_, "mnuAutoScroll", true, QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &MainWindow::mnuAutoScroll_Click);
    connect(add(mnuOptions_, "mnuOptToolbox", true), &QAction::triggered, this,
            &MainWindow::mnuOptToolbox_Click);
    connect(add(mnuOptions_, "mnuOptReport", true), &QAction::triggered, this,
            &MainWindow::mnuOptReport_Click);
    mnuOptions_->addSeparator();
    // Zooming keeps the middle of the frame where it is.
    const auto middle = [this] { return Picture1_->rect().center(); };
    QAction* zoomIn = add(mnuOptions_, "mnuZoomIn", false, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Ctrl+= also zooms in, so the key works without Shift.
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this, middle] { zoomSteps(1, middle()); });
    connect(add(mnuOptions_, "mnuZoomOut", false, QKeySequence(Qt::CTRL | Qt::Key_Minus)),
            &QAction::triggered, this, [this, middle] { zoomSteps(-1, middle()); });
    connect(add(mnuOptions_, "mnuZoomNormal", false, QKeySequence(Qt::CTRL | Qt::Key_0)),
            &QAction::triggered, this, [this, middle] { zoomBoard(1.0, false, middle()); });
    connect(add(mnuOptions_, "mnuZoomFit"), &QAction::triggered, this,
            [this, middle] { zoomBoard(wantedZoom_, true, middle()); });
    mnuOptions_->addSeparator();
    connect(add(mnuOptions_, "mnuOptLanguage"), &QAction::triggered, this,
            &MainWindow::mnuOptLanguage_Click);
    connect(add(mnuOptions_, "mnuOptAdvanced"), &QAction::triggered, this,
            &MainWindow::mnuOptAdvanced_Click);
    connect(add(mnuOptions_, "mnuOptMessage", false, QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, &MainWindow::mnuOptMessage_Click);
    QAction* undo = add(mnuOptions_, "mnuOptUndo");
    // Stays disabled until enableStartTurnAgain turns it on.
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &MainWindow::mnuOptUndo_Click);
    mnuOptions_->addSeparator();
    connect(add(mnuOptions_, "mnuOptChronicle", false, QKeySequence(Qt::CTRL | Qt::Key_H)),
            &QAction::triggered, this, &MainWindow::mnuOptChronicle_Click);
    connect(add(mnuOptions_, "mnuOptCharts", false, QKeySequence(Qt::CTRL | Qt::Key_G)),
            &QAction::triggered, this, &MainWindow::mnuOptCharts_Click);
    connect(add(mnuOptions_, "mnuOptAdvise", true, QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &MainWindow::adviseToggle);

    mnuMission_ = menuBar()->addMenu(QString());
    connect(add(mnuMission_, "mnuMissionSee", false, QKeySequence(Qt::CTRL | Qt::Key_M)),
            &QAction::triggered, this, [this] { mnuMissionSee_Click(game_); });

    mnuHelp_ = menuBar()->addMenu(QString());
    connect(add(mnuHelp_, "mnuHelpContents", false, QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, [this] { helpMenu_.mnuHelpContents_Click(); });
    connect(add(mnuHelp_, "mnuHelpIndex"), &QAction::triggered, this,
            [this] { helpMenu_.mnuHelpIndex_Click(); });
    connect(add(mnuHelp_, "hlpContMap", false, QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, [this] { helpMenu_.hlpContMap_Click(); });
    connect(add(mnuHelp_, "hlpTKhome"), &QAction::triggered, this,
            [this] { helpMenu_.hlpTKhome_Click(); });
    mnuHelp_->addSeparator();
    connect(add(mnuHelp_, "mnuHelpAbout"), &QAction::triggered, this, [this] {
        helpMenu_.mnuHelpAbout_Click(QString::fromStdString(game_.phrases[phrase::Version]));
    });
}

void MainWindow::buildToolBox() {
    frmTools_ = new QWidget(central_);
    frmTools_->setObjectName(QStringLiteral("frmTools"));
    // Placed 8 pixels above the central widget's top; with the buttons at y 11 they start 3 pixels
    // into the visible part.
    frmTools_->setGeometry(24, -8, 297, 38);
    // A grey ground of its own: on the border of an army's colour the icons
    // of that colour would vanish.
    frmTools_->setAutoFillBackground(true);
    setGround(frmTools_, kLightGrey);
    // Left edges of the eleven buttons; the wider steps, 80 to 112 and 208 to 240, leave gaps
    // between groups.
    static constexpr int xs[11] = {8, 32, 56, 80, 112, 136, 160, 184, 208, 240, 264};
    for (int i = 0; i < 11; ++i) {
        auto* b = new QToolButton(frmTools_);
        b->setObjectName(QStringLiteral("Tool%1").arg(i));
        b->setGeometry(xs[i], 11, 25, 25);
        b->setAutoRaise(true);
        // Quick bitmaps with transparency: no decoder to start before the window shows.
        const QString file = programFolder_ + QStringLiteral("/Tool%1.bmp").arg(i);
        const QImage icon = readPicture(file);
        if (!icon.isNull()) {
            QIcon pictures(QPixmap::fromImage(icon));
            // Drawn twice as fine for a screen of twice the density: Qt takes
            // the pictures that suit the screen the window is on.
            QPixmap fine = QPixmap::fromImage(readPicture(pictureAtDensity(file, 2)));
            if (!fine.isNull()) {
                fine.setDevicePixelRatio(2);
                pictures.addPixmap(fine);
            }
            b->setIcon(pictures);
            b->setIconSize(QSize(21, 21));
        }
        // tools_ is indexed by the same number as the button's Tool%1 name and picture.
        tools_[static_cast<std::size_t>(i)] = b;
    }
    tools_[4]->setCheckable(true);
    tools_[5]->setCheckable(true);
    // The menu's check mark holds the current state, so its negation is the new one the tool asks
    // for.
    connect(tools_[4], &QToolButton::clicked, this,
            [this] { fastWarToggle(!action("optnFastWar")->isChecked()); });
    connect(tools_[5], &QToolButton::clicked, this,
            [this] { fastDiceToggle(!action("mnuDiceFast")->isChecked()); });
    connect(tools_[6], &QToolButton::clicked, this, &MainWindow::mnuAutoScroll_Click);
    connect(tools_[0], &QToolButton::clicked, this, &MainWindow::mnuFileNew_Click);
    connect(tools_[1], &QToolButton::clicked, this, &MainWindow::mnuFileReset_Click);
    connect(tools_[2], &QToolButton::clicked, this, &MainWindow::mnuFileLoadWar_Click);
    connect(tools_[3], &QToolButton::clicked, this, &MainWindow::mnuFileSaveWar_Click);
    connect(tools_[7], &QToolButton::clicked, this, &MainWindow::mnuOptMessage_Click);
    connect(tools_[8], &QToolButton::clicked, this, &MainWindow::mnuOptUndo_Click);
    tools_[8]->setEnabled(false);
    connect(tools_[9], &QToolButton::clicked, this, [this] { helpMenu_.mnuHelpContents_Click(); });
    connect(tools_[10], &QToolButton::clicked, this, [this] { helpMenu_.hlpContMap_Click(); });
    // pressed fires before clicked, so the focus moves to the map before the button's action runs.
    for (int i = 0; i < 11; ++i) // Tool_Click first gives the keyboard focus to the map
        connect(tools_[static_cast<std::size_t>(i)], &QToolButton::pressed, this,
                [this, i] { Tool_Click(i); });
}

void MainWindow::buildMapFrame() {
    Picture1_ = new QWidget(central_);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setAutoFillBackground(true);
    QPalette pal = Picture1_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    Picture1_->setPalette(pal);

    Map1_ = new MapWidget(Picture1_);
    Map1_->setObjectName(QStringLiteral("Map1"));
    Map1_->setSizeAtZoom1({kMapWidth, kMapHeight});

    HScroll1_ = new QScrollBar(Qt::Horizontal, central_);
    VScroll1_ = new QScrollBar(Qt::Vertical, central_);
    for (QScrollBar* bar : {HScroll1_, VScroll1_}) {
        bar->setSingleStep(20);
        bar->setPageStep(250);
        bar->setFocusPolicy(Qt::NoFocus); // the scroll bars never keep the keyboard focus
        // Both bars share one handler that reads both values.
        connect(bar, &QScrollBar::valueChanged, this, &MainWindow::scrollMap);
    }
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    VScroll1_->setObjectName(QStringLiteral("VScroll1"));
}

void MainWindow::scrollMap() {
    // The setup panel moves opposite to the scroll values: HScroll1_ at 120 puts it at x -120.
    if (setupPanel_) setupPanel_->move(-HScroll1_->value(), -VScroll1_->value());
    followScroll(HScroll1_->value(), VScroll1_->value());
}

// Lays the window out: the map frame takes the whole window and the board
// is zoomed to fill it as it fills the frame of the start-up window at 1,
// unless a zoom was chosen; the scroll bars serve whenever it is larger.
void MainWindow::Form_Resize() {
    // Resize events can come before the central widget is built.
    if (!central_) return;
    const int vScroll = VScroll1_->sizeHint().width(), hScroll = HScroll1_->sizeHint().height();
    const QSize board = Map1_->sizeAtZoom1();
    FrameLayout l = formResize(central_->width(), central_->height(), toolboxHeight_, vScroll,
                               hScroll, board.width(), board.height(), true);
    // formResize can decline a layout by leaving apply false, and then nothing is changed.
    if (!l.apply) return;
    // The start-up window less the menu bar and whatever else lies around
    // the central widget.
    const QSize startInner = startWindow_ - (size() - central_->size());
    const FrameLayout start = formResize(startInner.width(), startInner.height(), toolboxHeight_,
                                         vScroll, hScroll, board.width(), board.height(), true);
    const QSize frame(l.frameWidth, l.frameHeight);
    const int column = playPanelColumn();
    // The board's drawn extent, less the sea beyond its right and bottom edges.
    const QSize extent(board.width() - kSeaBeyondRight, board.height() - kSeaBeyondBottom);
    // In fit mode the zoom is worked out from the current frame against the start-up frame;
    // otherwise the chosen wantedZoom_ is used unchanged.
    const double zoom = zoomFitsWindow_
                            ? fitZoom(frame, {start.frameWidth, start.frameHeight}, extent, column)
                            : wantedZoom_;
    const int left = boardLeftFor(zoom, column, frame.width(), zoomed(extent.width(), zoom));
    setBoardZoom(zoom, left);
    // The setup screen is never zoomed: while it shows, the bars reach as
    // far as they do at zoom 1.
    QSize scrolled(left + zoomed(extent.width(), zoom), zoomed(extent.height(), zoom));
    if (game_.setup.visible) scrolled = scrolled.expandedTo(extent);
    scrollOver(l, scrolled.width(), scrolled.height());
    Picture1_->setGeometry(l.frameLeft, l.frameTop, l.frameWidth, l.frameHeight);
    if (lblNoWar_) lblNoWar_->setGeometry(0, 0, l.frameWidth, l.frameHeight);
    if (setupPanel_) setupPanel_->cover(QSize(l.frameWidth, l.frameHeight));
    // The bars sit at a fixed 24-pixel left offset, the horizontal bar under the frame and the
    // vertical one to its right.
    HScroll1_->setGeometry(24, l.frameHeight + l.frameTop, l.frameWidth,
                           HScroll1_->sizeHint().height());
    VScroll1_->setGeometry(l.frameWidth + 24, l.frameTop, VScroll1_->sizeHint().width(),
                           l.frameHeight);
    HScroll1_->setMaximum(l.hMaximum);
    VScroll1_->setMaximum(l.vMaximum);
    VScroll1_->setVisible(l.vVisible);
    HScroll1_->setVisible(l.hVisible);
    const bool anyBar = l.vVisible || l.hVisible;
    // Auto scroll only matters while a bar shows, so its menu item and tool button follow the
    // bars.
    action("mnuAutoScroll")->setEnabled(anyBar);
    tools_[6]->setEnabled(anyBar);
    placePlayPanels(l.frameHeight);
    // The map and panels follow the bar values as they stand after the new ranges.
    followScroll(HScroll1_->value(), VScroll1_->value());
}

void MainWindow::zoomBoard(double zoom, bool fitWindow, QPoint anchor) {
    const double before = boardZoom();
    // The anchor is turned into map coordinates at the old zoom so the same map point can be put
    // back under it: anchor x 400, scroll 200, left 0 and zoom 2 give map x 300.
    const QPointF onMap((anchor.x() + HScroll1_->value() - boardLeft()) / before,
                        (anchor.y() + VScroll1_->value()) / before);
    // Clamped to the allowed range however it was reached.
    wantedZoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    zoomFitsWindow_ = fitWindow;
    Form_Resize();
    // At a new zoom of 3, map x 300 lands at 900, so the bar goes to 900 - 400 = 500 and the point
    // stays under the anchor (with left 0).
    HScroll1_->setValue(qRound(boardLeft() + onMap.x() * boardZoom() - anchor.x()));
    VScroll1_->setValue(qRound(onMap.y() * boardZoom() - anchor.y()));
}

void MainWindow::zoomSteps(int steps, QPoint anchor) {
    double zoom = boardZoom();
    // The sign of steps picks the direction, and each step goes through zoomStepIn or zoomStepOut.
    for (; steps > 0; --steps) zoom = zoomStepIn(zoom);
    for (; steps < 0; ++steps) zoom = zoomStepOut(zoom);
    zoomBoard(zoom, false, anchor);
}

void MainWindow::keepWithinScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // A window too large for the screen leaves room for its frame, as far
    // as the window system has told it.
    if (width() > room.width() || height() > room.height()) {
        // Outer size less inner size gives the size of the window's decorations.
        const QSize frame = frameGeometry().size() - size();
        resize(std::min(width(), room.width() - frame.width()),
               std::min(height(), room.height() - frame.height()));
    }
    const QRect outer = frameGeometry();
    // Clamps the top-left into the available area; max keeps each upper bound from falling below
    // the lower one when the window is still larger than the screen, which then aligns it to the
    // left or top.
    const QPoint at(
        std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
        std::clamp(outer.y(), room.top(),
                   std::max(room.top(), room.bottom() + 1 - outer.height())));
    if (at != outer.topLeft()) move(at);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The screenChanged connection is made once, on the first show that has a native window.
    if (screenFollowed_ || !windowHandle()) return;
    screenFollowed_ = true;
    // A window moved to a screen of another density draws the board from its sheets.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        useDensity(densityFor(devicePixelRatioF()));
        Form_Resize();
    });
    // Also applied at the first show, since the window may open on a high-density screen.
    useDensity(densityFor(devicePixelRatioF()));
    keepWithinScreen();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// The last load step: the computer players' copy of the corrected map.
void MainWindow::exportMapToPlanner() {
    // Qualified so it calls the free function rather than this member of the same name.
    tarkhal::exportMapToPlanner(game_, game_.ai);
}

void MainWindow::load() {
    mainWindowLoad(game_, *this);
}

void MainWindow::enableStartTurnAgain(bool on) {
    action("mnuOptUndo")->setEnabled(on);
    tools_[8]->setEnabled(on);
}

void MainWindow::setWindowState(int state) {
    // 1 is minimized and 2 maximized, the codes closeEvent stores; any other value leaves the
    // window as it is.
    if (state == 1)
        showMinimized();
    else if (state == 2)
        showMaximized();
}

void MainWindow::setToolBox(bool shown) {
    action("mnuOptToolbox")->setChecked(shown);
    frmTools_->setVisible(shown);
    // 30 pixels are reserved while the tool box shows, none while it is hidden.
    toolboxHeight_ = shown ? 30 : 0;
    Form_Resize();
}

void MainWindow::layOutForScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is taken as 1000, which skips both the narrow-screen and
    // the large-font enlargement branches.
    layOutFor(measuresLargeFonts(), screen ? screen->geometry().width() : 1000);
    keepWithinScreen();
}

void MainWindow::layOutFor(bool largeFonts, int screenWidth) {
    // On a narrow screen the window moves to the top-left of the available area and loses 620
    // twips of height, which at 15 twips a pixel is 41 pixels.
    if (screenWidth < 1000) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().topLeft());
        resize(width(), height() - 620 / 15); // 620 twips
        startWindow_.rheight() -= 620 / 15;   // the window may be smaller already
    }
    if (largeFonts) {
        arrangeForLargeFonts();
        // Large fonts enlarge the menu bar and the captions but not the
        // window, which is laid out in pixels: it takes 100 twips more
        // across and 400 more down for them.
        if (screenWidth > 1000) {
            // Converted with the logical DPI, unlike the fixed 15 twips a pixel used elsewhere
            // here.
            const QSize more(twipsToPixels(100, logicalDpiX()), twipsToPixels(400, logicalDpiY()));
            resize(size() + more);
            startWindow_ += more;
        }
    }
    // The compact setup arrangement serves narrow screens and windows too
    // narrow for "Cancel Set Up" (its left edge at 9120 twips).
    const bool narrow = screenWidth < 700;
    // 9120 / 15 is 608 pixels: a window narrower than that also gets the compact arrangement.
    game_.setup.compact = largeFonts || narrow || 9120 / 15 > width();
    if (setupPanel_) setupPanel_->arrange(game_.setup.compact);
    Form_Resize();
    // Every layout pass turns auto scroll on, whatever was set before.
    autoScroll_ = true;
    action("mnuAutoScroll")->setChecked(true);
}

void MainWindow::setWindowBackground(Rgb color) {
    setGround(central_, color);
}

void MainWindow::setReshuffleNotice(bool checked) {
    action("mnuOptReport")->setChecked(checked);
}

void MainWindow::applyPersonal(const PersonalOptions& o) {
    fastWarToggle(o.fastWar);
    fastDiceToggle(o.fastDice);
    action("optnBrdrClr")->setChecked(o.borderColor);
    // The setup screen's box follows the same value and is redrawn by updateSetupScreen.
    game_.setup.chkBorder = o.borderColor;
    updateSetupScreen();
    autoScroll_ = o.autoScroll;
    action("mnuAutoScroll")->setChecked(o.autoScroll);
    colourBlindToggle(o.colourBlind);
}

void MainWindow::mnuOptToolbox_Click() {
    setToolBox(!frmTools_->isVisibleTo(central_));
}

void MainWindow::mnuOptReport_Click() {} // the check mark is the whole state; QAction flips it

void MainWindow::mnuAutoScroll_Click() {
    // Flips the window's own flag and sets the check mark to match, since the tool button calls
    // this too without touching the action.
    autoScroll_ = !autoScroll_;
    action("mnuAutoScroll")->setChecked(autoScroll_);
}

// The re-entry guards keep the menu, the setup box and the tool button from
// calling each other in a loop.
void MainWindow::fastWarToggle(bool on) {
    if (inFastWarToggle_) return;
    inFastWarToggle_ = true;
    action("optnFastWar")->setChecked(on);
    tools_[4]->setChecked(on);
    setFastWar(game_, on);
    inFastWarToggle_ = false;
}

void MainWindow::fastDiceToggle(bool on) {
    if (inFastDiceToggle_) return;
    inFastDiceToggle_ = true;
    action("mnuDiceFast")->setChecked(on);
    tools_[5]->setChecked(on);
    setFastDice(game_, on);
    inFastDiceToggle_ = false;
}

void MainWindow::optnBrdrClr_Click() {
    // Toggles from the game's state rather than from the check mark, then shows the result, so
    // both agree when the setup panel calls this.
    setBorderShowsColor(game_, !game_.state.borderShowsColor);
    action("optnBrdrClr")->setChecked(game_.state.borderShowsColor);
}

void MainWindow::colourBlindToggle(bool on) {
    action("mnuColourBlind")->setChecked(on);
    // The check mark is set even when nothing changes, so the menu agrees with the renderer
    // afterwards.
    if (on == renderer().colourBlind()) return;
    renderer().setColourBlind(on);
    // A board without a war stays bare, one being dealt is dealt again in the
    // new colours, and a war is painted afresh.
    const bool bare = !bannerShown();
    advancedChangeColor();
    if (bare) clearMap();
    // Setting the deal back to step 1 is what deals a board being set up again in the new colours.
    if (game_.state.currentMode == mode::BoardSetup) game_.state.dealStep = 1;
    updateSetupScreen();
    if (isArmy(game_.state.playerTurn)) turnBackgrounds(game_);
}

void MainWindow::mnuOptLanguage_Click() {
    // Built each time with the current phrases, so its own words are in the language in force.
    LanguageDialog dialog(settings_, programFolder_, game_.phrases, this);
    // choose returns the language in force when the dialog closed, whether or not a button was
    // pressed.
    game_.language = dialog.choose();
    game_.applyLanguage();
    selectWords();
}

void MainWindow::selectWords() {
    qtTexts_.follow(game_.language);
    const PhraseTable& p = game_.phrases;
    auto text = [&p](int n) { return QString::fromStdString(p[n]); };
    mnuFile_->setTitle(text(phrase::MenuFile));
    mnuOptions_->setTitle(text(phrase::MenuOptions));
    mnuMission_->setTitle(text(phrase::MenuMissions));
    mnuHelp_->setTitle(text(phrase::MenuHelp));
    struct Caption {
        const char* name;
        int phrase;
    };
    // Actions whose captions come from the game's phrase table; those after the loop take theirs
    // from the window's own words or the chronicle's.
    static constexpr Caption captions[] = {
        {"mnuFileNew", phrase::MenuNewWar},
        {"mnuFileReset", phrase::MenuResetWar},
        {"mnuFileLoadWar", phrase::MenuOpenWar},
        {"mnuFileSaveWar", phrase::SaveCommand},
        {"mnuFileWarAs", phrase::SaveWarAs},
        {"mnuFileExit", phrase::MenuExit},
        {"optnFastWar", phrase::MenuFastWar},
        {"mnuDiceFast", phrase::MenuFastDice},
        {"optnBrdrClr", phrase::MenuBorderColor},
        {"mnu3Ddisplay", phrase::Menu3DDisplay},
        {"mnuAutoScroll", phrase::MenuAutoScroll},
        {"mnuOptToolbox", phrase::MenuToolBox},
        {"mnuOptReport", phrase::MenuReshuffleNotice},
        {"mnuOptLanguage", phrase::MenuSelectLanguage},
        {"mnuOptUndo", phrase::MenuStartTurnAgain},
        {"mnuMissionSee", phrase::MenuSeeMission},
        {"mnuHelpContents", phrase::MenuContents},
        {"mnuHelpIndex", phrase::MenuIndex},
        {"hlpTKhome", phrase::MenuHomePage},
    };
    for (const Caption& c : captions) action(c.name)->setText(text(c.phrase));
    action("hlpContMap")->setText(words(WindowText::MenuContinentMap, game_.language));
    action("mnuOptAdvanced")->setText(words(WindowText::MenuAdvanced, game_.language));
    action("mnuFileNetwork")->setText(words(WindowText::MenuNetworkSetup, game_.language));
    action("mnuOptMessage")->setText(words(WindowText::MenuComposeMessage, game_.language));
    action("mnuOptChronicle")
        ->setText(QString::fromUtf8(chronicleText(ChronicleText::ChronicleMenu, game_.language)));
    action("mnuOptCharts")
        ->setText(QString::fromUtf8(chronicleText(ChronicleText::ChartsMenu, game_.language)));
    action("mnuHelpAbout")->setText(words(WindowText::MenuAbout, game_.language));
    action("mnuColourBlind")->setText(words(WindowText::MenuColourBlind, game_.language));
    action("mnuOptAdvise")->setText(words(WindowText::MenuAdvise, game_.language));
    if (advice_) advice_->selectWords();
    action("mnuZoomIn")->setText(words(WindowText::MenuZoomIn, game_.language));
    action("mnuZoomOut")->setText(words(WindowText::MenuZoomOut, game_.language));
    action("mnuZoomNormal")->setText(words(WindowText::MenuZoomNormal, game_.language));
    action("mnuZoomFit")->setText(words(WindowText::MenuZoomFit, game_.language));
    applyPanelWords();
    if (setupPanel_) setupPanel_->selectWords();
    if (game_.setup.visible) showSetupCaption(game_);
    selectToolTips();
    // The windows already built change at once; the others are built in the language.
    if (advancedDialog_) advancedDialog_->selectWords();
    if (networkWindow_) networkWindow_->selectWords(game_.language);
    if (messageWindow_) messageWindow_->selectWords(game_.language);
    helpMenu_.selectLanguage(game_.language);
}

void MainWindow::selectToolTips() {
    // -1 marks the message and continent map tools, whose tips come from the window's own words
    // below.
    static constexpr int toolPhrases[11] = {phrase::ToolNewWar,
                                            phrase::ToolResetWar,
                                            phrase::ToolOpen,
                                            phrase::ToolSave,
                                            phrase::ToolFastWar,
                                            phrase::ToolFastDice,
                                            phrase::ToolAutoScroll,
                                            -1,
                                            phrase::ToolStartTurnAgain,
                                            phrase::ToolHelp,
                                            -1};
    // tools_ and toolPhrases both have eleven entries, so i indexes both.
    for (std::size_t i = 0; i < tools_.size(); ++i)
        if (toolPhrases[i] >= 0)
            tools_[i]->setToolTip(QString::fromStdString(game_.phrases[toolPhrases[i]]));
    tools_[7]->setToolTip(words(WindowText::ToolMessage, game_.language));
    tools_[10]->setToolTip(words(WindowText::ToolContinentMap, game_.language));
    if (setupPanel_) setupPanel_->selectToolTips();
}

bool MainWindow::askQuit() {
    return dialogs_.askYesNo(game_.phrases[phrase::ReallyQuit], "Tarkhal", MessageIcon::Warning);
}

void MainWindow::mnuFileExit_Click() {
    if (!askQuit()) return;
    exiting_ = true; // nothing is stored
    // If a close event still arrives, exiting_ makes closeEvent accept it without asking again.
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (exiting_) {
        event->accept();
        return;
    }
    if (!askQuit()) {
        event->ignore();
        return;
    }
    // A networked war closes its connections first, unless the player keeps them.
    if (game_.seat.networkRole != role::Alone && !networkWindow()->unload()) {
        event->ignore();
        return;
    }
    ClosingSettings s;
    // Stored as the codes setWindowState reads: 1 minimized, 2 maximized, 0 otherwise.
    s.windowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    s.seeReshuf = action("mnuOptReport")->isChecked();
    s.toolBox = action("mnuOptToolbox")->isChecked();
    s.programFolder = programFolder_.toStdString();
    // The personal options are read from the check marks, which the toggles keep in step with the
    // game.
    s.personal = {action("optnFastWar")->isChecked(), action("mnuDiceFast")->isChecked(),
                  action("optnBrdrClr")->isChecked(), action("mnuAutoScroll")->isChecked(),
                  action("mnuColourBlind")->isChecked()};
    storeOnClose(settings_, s);
    storeAdvancedOptions(game_); // the program closes the Advanced dialog
    event->accept();
    QCoreApplication::exit(0);
}

// ---- the setup screen -------------------------------------------------------

// Built the first time it is to be seen: a war opened at start-up may never
// need it. It comes in the window's arrangement, place and language.
SetupPanel* MainWindow::setupScreen() {
    if (setupPanel_) return setupPanel_;
    // The border toggle acts only on a change, because optnBrdrClr_Click flips rather than sets.
    SetupPanel::Toggles toggles{
        [this](bool on) { fastWarToggle(on); },
        [this](bool on) { fastDiceToggle(on); },
        [this](bool on) {
            if (on != game_.state.borderShowsColor) optnBrdrClr_Click();
        },
    };
    setupPanel_ = new SetupPanel(game_, programFolder_, toggles, Picture1_);
    // Placed from the current frame size and scroll values, as Form_Resize and scrollMap would
    // place it.
    setupPanel_->cover(Picture1_->size());
    setupPanel_->move(-HScroll1_->value(), -VScroll1_->value());
    setupPanel_->arrange(game_.setup.compact);
    setupPanel_->selectToolTips();
    setupPanel_->selectWords(); // lays it out for its captions
    return setupPanel_;
}

// Built the first time it is to be seen: most wars never open it, and start-up
// is quicker without it.
void MainWindow::showAdvancedDialog() {
    if (!advancedDialog_) {
        // No dialog is built while the game doesn't ask for it; once built it is shown and updated
        // on every call.
        if (!game_.setup.advancedVisible) return;
        advancedDialog_ = new AdvancedDialog(game_, this);
        // Centred once, when it is created.
        advancedDialog_->centreOnScreen();
    }
    advancedDialog_->showModel();
}

// ---- the network ---------------------------------------------------------------

void MainWindow::buildNetwork() {
    // This window is bound as the RmoteView that Rmote reports to.
    RmoteView& rmoteView = *this;
    rmote_ = std::make_unique<Rmote>(game_, port_, rmoteView);
    handleJoinOrder(*rmote_, game_);
    // Rmote is made first because NetworkSync, RemoteSetup and Chat all take it, and sync_ comes
    // before remoteSetup_ for the same reason.
    sync_ = std::make_unique<NetworkSync>(game_, *rmote_);
    remoteSetup_ = std::make_unique<RemoteSetup>(game_, *rmote_, *sync_);
    // Added to the game's hooks; the unique_ptr members keep them alive as long as the window.
    game_.hooks.add(*sync_);
    game_.hooks.add(*remoteSetup_);
    ChatView& chatView = *this;
    chat_ = std::make_unique<Chat>(game_, *rmote_, chatView);
}

NetworkWindow* MainWindow::networkWindow() {
    if (!networkWindow_) {
        // Built in the language in force; selectWords updates it afterwards.
        networkWindow_ = new NetworkWindow(this, game_.language);
        networkWindow_->attach(*rmote_);
        networkWindow_->onHistoryKey = [this](char key) { chat_->historyKey(key); };
        networkWindow_->localAddresses = [this] { return ipInformation(); };
        networkWindow_->updateNetworkWindow(); // shows what the model holds so far
    }
    return networkWindow_;
}

// Until the window is built the connection model alone holds its state.
void MainWindow::updateNetworkWindow() {
    if (networkWindow_) networkWindow_->updateNetworkWindow();
}

bool MainWindow::networkWindowVisible() const {
    // False until the window has been built.
    return networkWindow_ && networkWindow_->networkWindowVisible();
}

void MainWindow::unloadNetworkWindow() {
    if (networkWindow_) networkWindow_->unloadNetworkWindow();
}

std::string MainWindow::ipInformation() const {
    return localAddresses(port_.localHostName());
}

void MainWindow::mnuFileNetwork_Click() {
    networkWindow()->showWindow();
}

void MainWindow::mnuOptChronicle_Click() {
    // Built on first use and refreshed each time it is shown.
    if (!chronicleWindow_) chronicleWindow_ = new ChronicleWindow(game_, this);
    chronicleWindow_->refresh();
    chronicleWindow_->show();
    chronicleWindow_->raise();
}

void MainWindow::mnuOptCharts_Click() {
    if (!chartsWindow_) chartsWindow_ = new ChartsWindow(game_, this);
    chartsWindow_->refresh();
    chartsWindow_->show();
    chartsWindow_->raise();
}

void MainWindow::offerCharts() {
    // Asked without waiting for the answer: the war goes on to its end.
    auto* offer = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Tarkhal"),
        QString::fromUtf8(chronicleText(ChronicleText::ChartsOffer, game_.language)),
        QMessageBox::Yes | QMessageBox::No, this);
    offer->setObjectName(QStringLiteral("msgChartsOffer"));
    // The box deletes itself when closed, and Yes opens the charts through accepted.
    offer->setAttribute(Qt::WA_DeleteOnClose);
    offer->setWindowModality(Qt::NonModal);
    connect(offer, &QMessageBox::accepted, this, &MainWindow::mnuOptCharts_Click);
    offer->show();
}

void MainWindow::mnuOptMessage_Click() {
    messageWindow()->showWindow();
}

MessageWindow* MainWindow::messageWindow() {
    if (!messageWindow_) {
        messageWindow_ = new MessageWindow(this, game_.language);
        messageWindow_->attach(*chat_); // shows what the chat holds so far
    }
    return messageWindow_;
}

// Until the window is built the chat's model alone holds the conversation.
void MainWindow::updateChatWindow() {
    if (messageWindow_) messageWindow_->updateChatWindow();
}

// A line that arrived opens the window, built for it if need be.
void MainWindow::showChatWindow() {
    messageWindow()->showChatWindow();
}

void MainWindow::timerTick(TimerId id) {
    // While the thinker holds Timer2, ticks of that timer are dropped.
    if (id == TimerId::Timer2 && thinker_->holdsTick()) return;
    tarkhal::timerTick(game_, id);
}

void MainWindow::mnuFileNew_Click() {
    // Each war command returns at once once refuseWars has run.
    if (warsRefused_) return;
    tarkhal::mnuFileNew_Click(game_);
}

void MainWindow::mnuOptAdvanced_Click() {
    cmdAdvanced_Click(game_);
}

void MainWindow::loadAdvancedDialog() {
    loadAdvancedOptions(game_);
    showAdvancedDialog();
}

// Goes straight to the New War handler, without the warsRefused_ check that mnuFileNew_Click
// makes.
void MainWindow::openNewWarSetup() {
    tarkhal::mnuFileNew_Click(game_);
}

bool MainWindow::setupShowing() const {
    return game_.setup.visible;
}

bool MainWindow::setupScreenShowing() const {
    return game_.setup.visible;
}

int MainWindow::maxCardValueBox() const {
    return game_.setup.plrStrt[7];
}

void MainWindow::updateSetupScreen() {
    // The setup screen is built only when it is to be seen; once built it is updated even while
    // hidden.
    if (setupPanel_ || game_.setup.visible) setupScreen()->showModel();
    showAdvancedDialog();
}

void MainWindow::setWindowCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

Rgb MainWindow::windowBackground() const {
    const QColor c = central_->palette().color(QPalette::Window);
    // Rebuilt from the palette that setWindowBackground sets.
    return rgb(c.red(), c.green(), c.blue());
}

void MainWindow::resetScrollBars() {
    // Both bars at 0 bring the board's top-left into view; any change reaches scrollMap through
    // valueChanged.
    HScroll1_->setValue(0);
    VScroll1_->setValue(0);
}

void MainWindow::enableWarCommands(bool on) {
    // A refused state overrides any request to enable.
    on = on && !warsRefused_;
    for (const char* name : {"mnuFileNew", "mnuFileReset", "mnuFileLoadWar"})
        action(name)->setEnabled(on);
    // Tools 0 to 2 are New, Reset and Open, matching the three actions.
    for (std::size_t i = 0; i < 3; ++i) tools_[i]->setEnabled(on);
}

void MainWindow::focusNetworkWindow() {
    if (!networkWindow_ || !networkWindow_->isVisible()) return;
    networkWindow_->raise();
    networkWindow_->activateWindow();
}

// ---- the board ----------------------------------------------------------------

void MainWindow::attachBoardToWindow() {
    // The board takes the frame, map, bars and three actions by pointer, so all must exist before
    // this call.
    attachBoard({&game_, programFolder_, this, Picture1_, Map1_, HScroll1_, VScroll1_,
                 action("mnuAutoScroll"), action("mnuOptReport"), action("mnu3Ddisplay")});
    onZoomWheel = [this](int steps, QPointF at) {
        // Wheel positions come in map coordinates and are mapped into the frame, the space
        // zoomBoard anchors in.
        zoomSteps(steps, Map1_->mapTo(Picture1_, at.toPoint()));
    };
    advice_ = std::make_unique<AdviceDisplay>(
        game_, infoPanel(), [this] { mapWidget()->update(); },
        [this] { action("mnuOptAdvise")->setChecked(false); });
    setBoardMarks([this](QPainter& painter) { advice_->paint(painter); });
}

void MainWindow::adviseToggle(bool on) {
    action("mnuOptAdvise")->setChecked(on);
    on ? advice_->show() : advice_->hide();
}

void MainWindow::Tool_Click(int) {
    // Every tool sends the keyboard focus to the map, whatever its index.
    Map1_->setFocus();
}

void MainWindow::placePanelPictures() {
    followScroll(HScroll1_->value(), VScroll1_->value());
}

void MainWindow::clearTurnPanels() {
    setTurnButtons(false, false, false);
    clearCardPanel();
}

void MainWindow::chooseDisplay() {
    chooseDisplayFor(depth());
}

// ---- war files and "Start turn again" --------------------------------------

void MainWindow::mnuFileLoadWar_Click() {
    if (warsRefused_) return;
    QtWarDialogs dialogs(game_, this);
    tarkhal::mnuFileLoadWar_Click(game_, dialogs);
}

void MainWindow::mnuFileSaveWar_Click() {
    QtWarDialogs dialogs(game_, this);
    // A QtWarDialogs is made on the stack for each command and passed to the free function of the
    // same name.
    tarkhal::mnuFileSaveWar_Click(game_, dialogs);
}

void MainWindow::mnuFileWarAs_Click() {
    QtWarDialogs dialogs(game_, this);
    tarkhal::mnuFileWarAs_Click(game_, dialogs);
}

void MainWindow::mnuFileReset_Click() {
    if (warsRefused_) return;
    tarkhal::mnuFileReset_Click(game_);
}

void MainWindow::mnuOptUndo_Click() {
    if (warsRefused_) return;
    tarkhal::mnuOptUndo_Click(game_);
}

bool MainWindow::openStartWar(const std::string& title) {
    return tarkhal::openStartWar(game_, title);
}

// No war can be declared, opened or saved; the rest of the window works on.
void MainWindow::refuseWars(const std::string& file, const std::string& fault) {
    // Set first so that enableWarCommands below, and every later call, keep the war commands off.
    warsRefused_ = true;
    enableWarCommands(false);
    enableStartTurnAgain(false);
    // The save commands are disabled here too, since enableWarCommands covers only New, Reset and
    // Open.
    for (const char* name : {"mnuFileSaveWar", "mnuFileWarAs"}) action(name)->setEnabled(false);
    tools_[3]->setEnabled(false);
    if (setupPanel_) setupPanel_->hide();
    setWindowTitle(QStringLiteral("Tarkhal"));
    // The label is laid over the board, covering the whole frame, and Form_Resize keeps it
    // frame-sized.
    lblNoWar_ = new QLabel(Picture1_);
    lblNoWar_->setObjectName(QStringLiteral("lblNoWar"));
    lblNoWar_->setAutoFillBackground(true);
    setGround(lblNoWar_, kLightGrey);
    QPalette text = lblNoWar_->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    lblNoWar_->setPalette(text);
    lblNoWar_->setAlignment(Qt::AlignCenter);
    lblNoWar_->setWordWrap(true);
    lblNoWar_->setMargin(24);
    // The file and the fault are passed into the message.
    lblNoWar_->setText(words(WindowText::NoCountryData, game_.language, {file, fault}));
    lblNoWar_->setGeometry(Picture1_->rect());
    lblNoWar_->show();
}

} // namespace tarkhal
