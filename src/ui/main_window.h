// VorlForm1: the main window. It owns the war and routes menus, tool box,
// keys and timer ticks into the game; it paints what the game asks.
#pragma once

#include "model/random.h"
#include "model/view.h"
#include "net/chat.h"
#include "net/rmote_model.h"
#include "net/transport/notified_port.h"
#include "ui/board_view.h"
#include "ui/help_menu.h"
#include "ui/qt_ports.h"
#include "ui/qt_texts.h"
#include "war/game.h"
#include "war/startup.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QToolButton;
class QWidget;

namespace tarkhal {

class AdviceDisplay;
class ExpertThinker;
class AdvancedDialog;
class ChartsWindow;
class ChronicleWindow;
class MessageWindow;
class NetworkWindow;
class NetworkSync;
class RemoteSetup;
class Rmote;
class SetupPanel;

class MainWindow final : public QMainWindow,
                         public StartupUi,
                         public BoardView,
                         private ChatView,
                         private RmoteView {
    Q_OBJECT
  public:
    // Tests keep a host to the loopback address.
    // warFolder: where war files live; empty, the program's folder.
    explicit MainWindow(const QString& programFolder, ListenOn listenOn = ListenOn::EveryAddress,
                        const QString& warFolder = {});
    ~MainWindow() override;
    // Form_Load: runs the load steps.
    void load();
    Game& game() { return game_; }
    AdviceDisplay& adviceDisplay() { return *advice_; }
    const ExpertThinker& expertThinker() const { return *thinker_; }

    // Menu commands and toggles, by the game's names.
    void mnuFileExit_Click();
    void mnuOptToolbox_Click();
    void mnuOptReport_Click();
    void mnuAutoScroll_Click();
    void fastWarToggle(bool on);
    void fastDiceToggle(bool on);
    void optnBrdrClr_Click();
    // "Colour-blind palette": the map, the setup screen and the turn's
    // panels take the palette at once.
    void colourBlindToggle(bool on);
    void mnuOptLanguage_Click();
    void mnuFileNew_Click();
    void mnuOptAdvanced_Click();
    void mnuFileNetwork_Click();
    void mnuOptMessage_Click();
    // The war chronicle (Ctrl+H) and the charts of the war (Ctrl+G), built
    // the first time they are opened: none until then.
    void mnuOptChronicle_Click();
    void mnuOptCharts_Click();
    ChronicleWindow* chronicleWindow() const { return chronicleWindow_; }
    ChartsWindow* chartsWindow() const { return chartsWindow_; }
    // War files and "Start turn again".
    void mnuFileLoadWar_Click();
    void mnuFileSaveWar_Click();
    void mnuFileWarAs_Click();
    void mnuFileReset_Click();
    void mnuOptUndo_Click();
    void selectWords() override;
    void selectToolTips();

    // The start-up layout for the system's font size and the screen's width.
    void layOutFor(bool largeFonts, int screenWidth);
    // The board's zoom: a step in or out, zoom 1 (the size it opens at), or the
    // zoom that fills the window, which then follows the window's size. The
    // point of the frame at anchor keeps the place of the map it shows.
    void zoomBoard(double zoom, bool fitWindow, QPoint anchor);
    void zoomSteps(int steps, QPoint anchor);
    // Moves and shrinks the window as needed to lie within the screen's
    // available area.
    void keepWithinScreen();

    QAction* action(const char* name) const;
    QToolButton* tool(int index) const { return tools_[static_cast<std::size_t>(index)]; }
    // The setup screen, none until it was first shown.
    SetupPanel* setupPanel() const { return setupPanel_; }
    // The network window, built the first time it is wanted: it starts hidden.
    NetworkWindow* networkWindow();
    // The message window, built the first time it is wanted: it starts hidden.
    MessageWindow* messageWindow();
    Chat& chat() { return *chat_; }
    Rmote& rmote() { return *rmote_; }
    // The port a host listens on: the system's choice when the port box says 0.
    std::uint16_t listeningPort() const { return port_.localPort(); }

  protected:
    void closeEvent(QCloseEvent* event) override; // Form_Unload
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // StartupUi
    void enableStartTurnAgain(bool on) override;
    void setWindowState(int state) override;
    void setToolBox(bool shown) override;
    void layOutForScreen() override;
    void setWindowBackground(Rgb color) override;
    void setReshuffleNotice(bool checked) override;
    void applyPersonal(const PersonalOptions& options) override;
    void loadAdvancedDialog() override;
    // StartupUi: the board
    void placePanelPictures() override;
    void clearTurnPanels() override;
    void chooseDisplay() override;
    void openNewWarSetup() override;
    bool openStartWar(const std::string& title) override;
    bool setupShowing() const override;
    int maxCardValueBox() const override;
    void exportMapToPlanner() override;
    void refuseWars(const std::string& file, const std::string& fault) override;

    // View: the setup screen
    void updateSetupScreen() override;
    void setWindowCaption(const std::string& caption) override;
    Rgb windowBackground() const override;
    void resetScrollBars() override;
    void enableWarCommands(bool on) override;
    void focusNetworkWindow() override;
    bool setupScreenShowing() const override;

    // ChatView: the message window once it is built.
    void updateChatWindow() override;
    void showChatWindow() override;

    // RmoteView: the network window once it is built.
    void updateNetworkWindow() override;
    bool networkWindowVisible() const override;
    void unloadNetworkWindow() override;
    std::string ipInformation() const override;

    // The main window's timers, routed to the game's tick handlers.
    void timerTick(TimerId id);
    SetupPanel* setupScreen();

    void buildMenus();
    void buildToolBox();
    void buildMapFrame();
    void buildNetwork();
    void showAdvancedDialog();
    void Form_Resize();
    void scrollMap();
    bool askQuit();

    QtSettingsStore settings_;
    QtTimers timers_;
    QtClock clock_;
    QtDialogs dialogs_;
    QtTexts qtTexts_; // Qt's own buttons and dialogs in the game's language
    QtEventPump events_;
    Rng random_;
    Game game_;
    QString programFolder_;

    QWidget* central_ = nullptr;
    QWidget* frmTools_ = nullptr;
    std::array<QToolButton*, 11> tools_{};
    QWidget* Picture1_ = nullptr;
    MapWidget* Map1_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    SetupPanel* setupPanel_ = nullptr;
    AdvancedDialog* advancedDialog_ = nullptr;
    int toolboxHeight_ = 30;
    // The window's size as it is laid out at start-up: the board
    // shows at zoom 1 there.
    QSize startWindow_;
    double wantedZoom_ = 1.0;
    bool zoomFitsWindow_ = true;
    bool screenFollowed_ = false; // the density follows the window's screen
    bool autoScroll_ = true;
    bool exiting_ = false;
    bool inFastWarToggle_ = false;
    bool inFastDiceToggle_ = false;
    bool warsRefused_ = false;   // the country data file cannot carry a war
    QLabel* lblNoWar_ = nullptr; // says why, over the map frame

    // The network. Its window is built when first wanted, then lives as long
    // as this one; "&OK" only hides it.
    NotifiedPort port_;
    NetworkWindow* networkWindow_ = nullptr;
    std::unique_ptr<Rmote> rmote_;
    std::unique_ptr<NetworkSync> sync_;
    std::unique_ptr<RemoteSetup> remoteSetup_;
    // The message window is built when first wanted, then, like the network
    // window, only ever hidden.
    MessageWindow* messageWindow_ = nullptr;
    std::unique_ptr<Chat> chat_;
    // Both read the whole war from the game's chronicle, so they can come late.
    ChronicleWindow* chronicleWindow_ = nullptr;
    ChartsWindow* chartsWindow_ = nullptr;
    std::unique_ptr<AdviceDisplay> advice_;
    std::unique_ptr<ExpertThinker> thinker_;
    void adviseToggle(bool on);
    // Offers the charts once a won war's victory display has run.
    void offerCharts();

    QMenu* mnuFile_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
    QMenu* mnuMission_ = nullptr;
    QMenu* mnuHelp_ = nullptr;

    // The board's windows and the turn engine's hooks answered here.
    void attachBoardToWindow();
    void Tool_Click(int index);
    HelpMenu helpMenu_{programFolder_, this};

  public:
    HelpMenu& helpMenu() { return helpMenu_; }
};

} // namespace tarkhal
