// pctTransfer: the transfer rates " &1", " &2", " &5", "10", "20", "50" and
// "A&LL" under the caption " Transfer"; the one chosen sets how many units a
// click moves.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QRadioButton;

namespace tarkhal {

class TransferPanel final : public QWidget {
    Q_OBJECT
  public:
    static constexpr std::array<short, 7> kRates{1, 2, 5, 10, 20, 50, 9999};

    explicit TransferPanel(QWidget* parent);
    void setCaption(const QString& caption);
    void setAllCaption(const QString& caption); // phrase::TransferAll
    // Checks the button of that rate, without a click.
    void select(short units);
    short selected() const;
    QRadioButton* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    // The arrangement for large system fonts: "50" hidden and "A&LL" in its place.
    void restackForLargeFonts();
    // The width the caption and the shown choices need in their font.
    int neededWidth() const;

    std::function<void(short units)> onRate;

  protected:
    void resizeEvent(QResizeEvent* event) override; // the rows span the panel

  private:
    QLabel* caption_ = nullptr;
    std::array<QRadioButton*, 7> buttons_{};
};

} // namespace tarkhal
