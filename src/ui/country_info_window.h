// frmIntelligence: the country information window of a right click on the
// map, also the information pop-up of the rules (with "Don't show any more.").
#pragma once

#include "lang/phrases.h"
#include "model/game_state.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarkhal {

struct CountryInformation {
    std::string title; // lblCountry
    std::string text;  // lblContinent
};

// What the window says about country c (1..42): its name set in from the
// left, its continent with the continent's value, and who holds it.
CountryInformation countryInformation(const GameState& state, const PhraseTable& phrases, int c);

class CountryInfoWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit CountryInfoWindow(QWidget* parent);

    // Shows the window, modal or not. With dontShowBox the check box
    // "Don't show any more." is offered; returns whether it was checked
    // (a window that does not wait answers false).
    bool showInformation(const QString& title, const QString& text, bool dontShowBox, bool modal,
                         const QString& dontShowCaption);

    // OK with the box checked: the reshuffle notice is switched off.
    std::function<void()> onDontShowAgain;

    QLabel* titleLabel() const { return lblCountry_; }
    QLabel* textLabel() const { return lblContinent_; }
    QCheckBox* showAgainBox() const { return chkShowAgain_; }

  private:
    void OKButton_Click();

    QLabel* lblCountry_ = nullptr;
    QLabel* lblContinent_ = nullptr;
    QCheckBox* chkShowAgain_ = nullptr;
    QPushButton* OKButton_ = nullptr;
    bool checkedAtOk_ = false;
};

} // namespace tarkhal
