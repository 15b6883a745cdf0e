// The setup screen `Setup`: a panel laid over the map that shows the setup
// model and passes every click to the game's setup handlers.
#pragma once

#include "war/game.h"

#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tarkhal {

class Spinner;

class SetupPanel final : public QWidget {
    Q_OBJECT
  public:
    // The speed and border boxes go through the main window's toggles, which
    // keep the menu, the tool box and the box in step.
    struct Toggles {
        std::function<void(bool)> fastWar;
        std::function<void(bool)> fastDice;
        std::function<void(bool)> border;
    };
    SetupPanel(Game& game, const QString& pictureFolder, Toggles toggles, QWidget* parent);

    // Shows the setup model: values, enabled states, spinner faces, visibility.
    void showModel();
    // Grows to cover the whole map frame, never below the screen's own size:
    // a wider frame would show a sliver of the map beside it.
    void cover(QSize frame);
    // Places the controls in the standard or the compact arrangement: at once
    // if the captions are set and the arrangement changed, else with the captions.
    void arrange(bool compact);
    // Captions, lists and tool tips in the current language; new captions lay
    // the controls out again.
    void selectWords();
    void selectToolTips();

    // Looked up by tests and screenshots.
    Spinner* spinner(int k) const { return spinners_[static_cast<std::size_t>(k)]; }
    QComboBox* playerSelect(int i) const { return lists_[static_cast<std::size_t>(i)]; }
    QLabel* numberBox(int k) const { return numbers_[static_cast<std::size_t>(k)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build(const QString& pictureFolder);
    void connectHandlers();
    void layOutWarOptions(bool compact);

    Game& game_;
    Toggles toggles_;
    bool compact_ = false;
    bool captioned_ = false;
    bool layoutDue_ = true;

    std::array<QGroupBox*, 6> plrOpt_{};
    std::array<QLabel*, 6> pctClr_{};
    std::array<QLabel*, 9> numbers_{}; // plrStrt(0..8)
    std::array<QComboBox*, 6> lists_{};
    std::array<Spinner*, 15> spinners_{};
    QGroupBox* PlayerNumber_ = nullptr;
    QGroupBox* Frame8_ = nullptr;
    QGroupBox* Frame7_ = nullptr;
    QGroupBox* Frame9_ = nullptr;
    QAbstractButton *optRandom_ = nullptr, *optPlr1_ = nullptr;
    QAbstractButton *chkHidden_ = nullptr, *chkVultr_ = nullptr;
    QAbstractButton *OptionNone_ = nullptr, *OptionFixed_ = nullptr, *OptionIncrease_ = nullptr;
    QLabel* Label1_ = nullptr;
    QAbstractButton *chkMissions_ = nullptr, *optSupplyLines_ = nullptr, *optLimitSupply_ = nullptr,
                    *optNoSupply_ = nullptr;
    QAbstractButton *chkFast_ = nullptr, *chkFastDice_ = nullptr, *chkOpDice_ = nullptr;
    QAbstractButton *chkBorder_ = nullptr, *chkExtra_ = nullptr;
    QLabel* Label3_ = nullptr;
    QPushButton* cmdAdvanced_ = nullptr;
    QPushButton* cmdSetupOk_ = nullptr;
    QPushButton* cmdSUPcncl_ = nullptr;
};

} // namespace tarkhal
