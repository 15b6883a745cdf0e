// The board side of the main window: the map picture with its banner, the
// dice, card, transfer and information panels and the turn buttons. It shows
// what the game asks through the View port and turns pointer input on the
// map and the panels into the game's handlers.
#pragma once

#include "display/map_renderer.h"
#include "display/palette.h"
#include "display/panel_pictures.h"
#include "model/turn_hooks.h"
#include "model/view.h"

#include <QImage>
#include <QKeyEvent>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QObject;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tarkhal {

class CardPanel;
class CountryInfoWindow;
class TestViewer;
class DicePanel;
class EditorWindow;
class Game;
class InfoPanel;
class MapWidget;
class TransferPanel;

class BoardView : public View {
  public:
    // The parts of the main window the board lives in.
    struct Frame {
        Game* game = nullptr;
        QString folder;            // the program's folder, with the pictures
        QWidget* window = nullptr; // the main window: keys are previewed there
        QWidget* picture1 = nullptr;
        MapWidget* map1 = nullptr;
        QScrollBar* hScroll = nullptr;
        QScrollBar* vScroll = nullptr;
        QAction* autoScroll = nullptr;      // "&Auto scroll": its check mark is the flag
        QAction* reshuffleNotice = nullptr; // "&Reshuffle notice"
        QAction* display3D = nullptr;       // "3D displa&y"
    };

    BoardView();
    ~BoardView() override;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    // Builds the panels into the frame, routes their input and answers the
    // war's observers for the war record, the computer players and the
    // victory display.
    void attachBoard(const Frame& frame);
    // Marks drawn over the board after the banner (the advice).
    void setBoardMarks(std::function<void(QPainter&)> marks) { boardMarks_ = std::move(marks); }
    // What the window does once a won war's victory display has run.
    void afterVictoryDisplay(std::function<void()> then);
    // Ctrl with the wheel on the map: steps in (positive) or out, at a point of the map widget.
    std::function<void(int steps, QPointF at)> onZoomWheel;

    // Layout: the play panels keep their distance from the frame's bottom;
    // the map and the dice and card panels move with the scroll bars.
    void placePlayPanels(int frameHeight);
    void followScroll(int h, int v);
    // The board's zoom and where it lies in the frame: below zoom 1 the play
    // panels take a column at its left (playPanelColumn() wide). The panels
    // on the map grow and shrink with it; followScroll places them.
    void setBoardZoom(double zoom, int left);
    double boardZoom() const { return zoom_; }
    int boardLeft() const { return boardLeft_; }
    int playPanelColumn() const;
    // The density the board is drawn at: 2 on a screen of twice the density
    // or more, from the sheets drawn twice as fine; else 1.
    static int densityFor(double devicePixelRatio);
    void useDensity(int density);
    // How many times the board was built from its sheets: once, and again
    // at each change of density, never for a zoom.
    int boardBuilds() const { return boardBuilds_; }
    // Start-up: whether the system's fonts are large, and the arrangement for them.
    bool measuresLargeFonts() const;
    void arrangeForLargeFonts();
    bool largeFonts() const { return largeFonts_; }
    // Captions and panel fonts in the current language.
    void applyPanelWords();
    // The transfer panel and the turn and card buttons grow to what their
    // captions measure in their fonts, never below their places in the layout.
    void fitCaptions();
    // 3D when the screen shows at least 16 bits per pixel; applies the palette.
    void chooseDisplayFor(int screenDepth);
    void mnu3Ddisplay_Click();

    // Pointer on the map, in map pixels.
    void Map1_MouseMove(QPoint at);
    void Map1_MouseDown(Qt::MouseButton button);
    void Map1_Click();
    void Map1_DblClick();
    // A pointer move over a panel that lies on the map: auto scroll.
    void panelPointerMove(QWidget* panel, QPoint at);
    i16 countryAt(int x, int y) const;
    QPoint pointer() const { return {pointerX_, pointerY_}; }
    QPoint cardPointer() const { return {cardPointerX_, cardPointerY_}; }
    // The country information window of a right click (nothing for no country).
    void showCountryInformation(i16 country);
    // The country editor: of the country at the pointer, or of the one it
    // last held (a right click on the card panel).
    void editCountry(i16 country);

    // The parts, for the window and its tests.
    MapRenderer& renderer() { return *renderer_; }
    const PanelPictures& pictures() const { return *pictures_; }
    MapWidget* mapWidget() const { return map_; }
    InfoPanel* infoPanel() const { return info_; }
    DicePanel* dicePanel() const { return dice_; }
    CardPanel* cardPanel() const { return cards_; }
    CardPanel* secondCardPanel() const { return cards2_; }
    TransferPanel* transferPanel() const { return transfer_; }
    QPushButton* cmdAttack() const { return cmdAttack_; }
    QPushButton* cmdMove() const { return cmdMove_; }
    QPushButton* cmdEnd() const { return cmdEnd_; }
    QPushButton* cmdExchange() const { return cmdExchange_; }
    QPushButton* cmdCardCncl() const { return cmdCardCncl_; }
    CountryInfoWindow* countryInfoWindow() const { return infoWindow_; }
    // None before the first edit.
    EditorWindow* editorWindow() const { return editor_; }
    // None until its command first showed it.
    TestViewer* testViewer() const { return frmTst_; }
    bool bannerShown() const { return bannerShown_; }
    // The country the keyboard's focus mark is on; 0 before the first arrow key.
    i16 keyboardCountry() const { return keyCountry_; }

    // View
    void drawPiece(const EventPiece& piece) override;
    void paintCountry(i16 country, Rgb color) override;
    void setUnits(i16 country, i16 units) override;
    void refreshMap() override;
    void clearMap() override;
    void updateMap() override;
    void drawBanner() override;
    void setInfoBackground(Rgb color) override;
    void setTurnButtons(bool attack, bool move, bool pass) override;
    void clearCardPanel() override;
    void advancedChangeColor() override;
    void enableAttackButton(bool on) override;
    void showCardButtons(bool shown) override;
    void selectTransferRate(i16 transferNmbr) override;
    void drawDice() override;
    void clearDice() override;
    void drawCardPanel() override;
    void drawCard(i16 slot, i16 kind, bool kept) override;
    void saveMapUnderSecondCardPanel() override;
    void clearSecondCardPanel() override;
    void showSecondCardPanel(bool shown) override;
    bool showInformation(const std::string& title, const std::string& text, bool dontShowBox,
                         bool modal) override;
    bool reshuffleNoticeOn() const override;
    void setReshuffleNoticeOn(bool on) override;
    void updateTestViewer(i16 mode, i16 army, bool timer1, bool timer2,
                          std::string_view checkpoint) override;

  private:
    void buildPanels();
    void routeInput();
    void autoScrollTo(int x, int y); // a point of the map, in map pixels
    void revealOnFrame(QPoint mapPoint);
    void placeCardButtons(int width);
    bool autoScrollOn() const;
    PaletteOptions paletteOptions() const;
    void keyPreview(const QKeyEvent& key);
    void moveKeyboardFocus(int dx, int dy);
    void keyClick(bool doubleClick);
    void markKeyboardCountry(i16 country);
    QImage secondPanelGround() const;
    void redrawMap(QRect area);

    Frame frame_;
    Game* game_ = nullptr;
    std::unique_ptr<MapRenderer> renderer_;
    std::unique_ptr<PanelPictures> pictures_;
    QObject* keyFilter_ = nullptr;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_; // the war record, the computer players, the victory display

    MapWidget* map_ = nullptr;
    InfoPanel* info_ = nullptr;
    DicePanel* dice_ = nullptr;
    CardPanel* cards_ = nullptr;
    CardPanel* cards2_ = nullptr;
    TransferPanel* transfer_ = nullptr;
    QPushButton* cmdAttack_ = nullptr;
    QPushButton* cmdMove_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;
    QPushButton* cmdExchange_ = nullptr;
    QPushButton* cmdCardCncl_ = nullptr;
    TestViewer* frmTst_ = nullptr;
    CountryInfoWindow* infoWindow_ = nullptr;
    EditorWindow* editor_ = nullptr;

    std::function<void(QPainter&)> boardMarks_;
    QImage pctTmp_; // the piece of map under the second card panel
    bool bannerShown_ = false;
    double zoom_ = 1.0;
    int boardLeft_ = 0;
    int boardBuilds_ = 1;
    bool largeFonts_ = false;
    int pointerX_ = 0, pointerY_ = 0;
    int cardPointerX_ = 0, cardPointerY_ = 0;
    i16 keyCountry_ = 0;
    QPoint dicePlace_{312, 64}, cardsPlace_{424, 440};
    // The widths of the layout, which the captions may widen.
    struct PlayWidths {
        int transfer, turnLeft, turnButton, cardButton;
    };
    static constexpr PlayWidths kNormalWidths{57, 72, 49, 65}, kLargeFontWidths{67, 80, 55, 81};
    PlayWidths widths_ = kNormalWidths;
};

} // namespace tarkhal
