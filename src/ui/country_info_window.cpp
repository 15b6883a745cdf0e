/*
 * Works out what the country information dialog says and shows it. countryInformation turns the
 * game state into a title and a sentence for one country. The dialog shows any title and text,
 * modal or not, and can offer a check box. showInformation clears that box on every call, and
 * OKButton_Click reads it, calls onDontShowAgain when it is checked, then closes.
 */
#include "ui/country_info_window.h"

#include "lang/phrase_ids.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

// Blanks cut from both ends: the stored names carry them.
std::string trimmed(const std::string& text) {
    // Only spaces count as blanks. An empty or all-blank text returns early, before substr could
    // be given npos.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

CountryInformation countryInformation(const GameState& s, const PhraseTable& phrases, int c) {
    CountryInformation info;
    // A country outside 1..kCountries gets an empty title and an empty text.
    if (c < 1 || c > kCountries) return info;
    const CountryRecord& record = s.countryRecords[static_cast<std::size_t>(c)];
    // The whole stored field is kept, blanks included, so the title carries the stored padding
    // after the set-in.
    const std::string field(record.name.data(), record.name.size());
    const std::string name = trimmed(field);
    // The set-in is 17 minus the trimmed name's length. A 6-letter name gets 11 spaces before the
    // field; a name of 17 letters or more gets none.
    const int pad = 17 - static_cast<int>(name.size());
    info.title = std::string(static_cast<std::size_t>(std::max(pad, 0)), ' ') + field;
    const ContinentRecord* continent = nullptr;
    // A continent is found by the first..last range of countries it holds. If ranges overlap, the
    // last match wins. If none matches, the sentence names no continent and gives a value of 0.
    for (std::size_t k = 1; k <= kContinents; ++k)
        if (c >= s.continents[k].first && c <= s.continents[k].last) continent = &s.continents[k];
    const i16 owner = s.countryOwner[static_cast<std::size_t>(c)];
    // An owner outside 1..kArmies leaves the army's name blank.
    const std::string army = owner >= 1 && owner <= kArmies
                                 ? trimmed(s.players[static_cast<std::size_t>(owner)].name)
                                 : std::string();
    info.text = phrases[phrase::CountryBelongsTo] +
                (continent ? trimmed(continent->name) : std::string()) + ", " +
                phrases[phrase::WhichHasValueOf] + " " +
                std::to_string(continent ? continent->bonus : 0) + phrases[phrase::Units] + " " +
                phrases[phrase::CurrentlyOccupiedBy] + army + ".";
    return info;
}

CountryInfoWindow::CountryInfoWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIntelligence"));
    setWindowTitle(QStringLiteral("Tarkhal"));
    lblCountry_ = new QLabel(this);
    lblCountry_->setObjectName(QStringLiteral("lblCountry"));
    QFont titleFont = lblCountry_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    lblCountry_->setFont(titleFont);
    lblContinent_ = new QLabel(this);
    lblContinent_->setObjectName(QStringLiteral("lblContinent"));
    lblContinent_->setWordWrap(true);
    lblContinent_->setMinimumWidth(300);
    chkShowAgain_ = new QCheckBox(this);
    chkShowAgain_->setObjectName(QStringLiteral("chkShowAgain"));
    chkShowAgain_->hide();
    OKButton_ = new QPushButton(QStringLiteral("OK"), this);
    OKButton_->setObjectName(QStringLiteral("OKButton"));
    OKButton_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCountry_);
    layout->addWidget(lblContinent_);
    layout->addWidget(chkShowAgain_);
    layout->addWidget(OKButton_, 0, Qt::AlignHCenter);
    connect(OKButton_, &QPushButton::clicked, this, &CountryInfoWindow::OKButton_Click);
}

bool CountryInfoWindow::showInformation(const QString& title, const QString& text, bool dontShowBox,
                                        bool modal, const QString& dontShowCaption) {
    lblCountry_->setText(title);
    lblContinent_->setText(text);
    chkShowAgain_->setText(dontShowCaption);
    chkShowAgain_->setChecked(false);
    chkShowAgain_->setVisible(dontShowBox);
    checkedAtOk_ = false;
    // The window is fitted to the new texts before it is centred on the primary screen's free
    // area.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // A window that is not modal returns at once, before OK can be pressed, so the answer is
    // false.
    if (!modal) {
        setModal(false);
        show();
        return false;
    }
    setModal(true);
    // This waits until OK or the close box. Closing by the close box leaves checkedAtOk_ false, as
    // it was cleared above.
    exec();
    return checkedAtOk_;
}

void CountryInfoWindow::OKButton_Click() {
    // The box is read only when it was offered. After OK it is hidden again.
    if (chkShowAgain_->isVisible()) {
        checkedAtOk_ = chkShowAgain_->isChecked();
        if (checkedAtOk_ && onDontShowAgain) onDontShowAgain();
        chkShowAgain_->hide();
    }
    accept();
}

} // namespace tarkhal
