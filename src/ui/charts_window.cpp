/*
 * Shows three charts of the war's standings (countries, units and cards per army by turn) and
 * saves them as a PNG picture. A timer polls the game's chronicle while the window is visible.
 * refresh compares the chronicle version, the language, the armies and the last standing with what
 * it drew last. It then either appends only the new turns to the existing lines or rebuilds every
 * plot. The shown fields keep that record between calls, and plotsFrom turns standings into Plot
 * data for ChartPlots.
 */
#include "ui/charts_window.h"

#include "lang/chronicle_phrases.h"
#include "model/world.h"
#include "rules/board.h"
#include "ui/window_words.h"
#include "war/game.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

// Indexed by chart: 0 for countries, 1 for units, 2 for cards, the same order measure uses.
constexpr ChronicleText kChartTitles[3] = {ChronicleText::Countries, ChronicleText::Units,
                                           ChronicleText::Cards};

// What a chart counts for an army in a standing.
int measure(const Standing& st, std::size_t chart, std::size_t army) {
    return chart == 0 ? st.countries[army] : chart == 1 ? st.units[army] : st.cards[army];
}

bool sameStanding(const Standing& a, const Standing& b) {
    return a.turn == b.turn && a.countries == b.countries && a.units == b.units &&
           a.cards == b.cards;
}

// The charts write numbers as the game's language does, without separating
// thousands, as the rest of the game writes its counts.
QLocale numbersOf(int lang) {
    // Any language other than Italian writes numbers as English does; omitting the group separator
    // gives 1234 rather than 1,234.
    QLocale numbers(lang == kItalian ? QLocale::Italian : QLocale::English);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers;
}

} // namespace

ChartsWindow::ChartsWindow(Game& game, QWidget* owner) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmCharts"));
    setModal(false);
    resize(640, 760);
    auto* layout = new QVBoxLayout(this);
    charts_ = new QWidget(this);
    charts_->setObjectName(QStringLiteral("picCharts"));
    auto* stack = new QVBoxLayout(charts_);
    stack->setContentsMargins(0, 0, 0, 0);
    plots_ = new ChartPlots(charts_);
    stack->addWidget(plots_);
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("cmdSavePng"));
    connect(save_, &QPushButton::clicked, this, &ChartsWindow::cmdSave_Click);
    layout->addWidget(charts_, 1);
    layout->addWidget(save_, 0, Qt::AlignRight);
    // While it shows, the charts follow the war turn by turn.
    follow_ = new QTimer(this);
    // Polls every 500 ms; a hidden window does no work, and the first tick after it shows catches
    // up.
    connect(follow_, &QTimer::timeout, this, [this] {
        if (isVisible()) refresh();
    });
    follow_->start(500);
    // Sets the title, the button's caption and the locale, which the chart widget receives as a
    // locale change.
    applyLanguage();
}

void ChartsWindow::applyLanguage() {
    const int lang = game_.phrases.language();
    setWindowTitle(QString::fromUtf8(chronicleText(ChronicleText::ChartsTitle, lang)));
    save_->setText(QString::fromUtf8(chronicleText(ChronicleText::SavePicture, lang)));
    setLocale(numbersOf(lang));
}

void ChartsWindow::refresh() {
    const int lang = game_.phrases.language();
    const Chronicle& chronicle = game_.chronicle;
    // With nothing new and the same language, what is drawn stays as it is.
    if (chronicle.version() == shownVersion_ && lang == shownLanguage_) return;
    // The number of versions since the last drawing, which extendable checks against the entry
    // count.
    const std::uint64_t since = chronicle.version() - shownVersion_;
    shownVersion_ = chronicle.version();
    const bool relanguaged = lang != shownLanguage_;
    if (relanguaged) applyLanguage();
    shownLanguage_ = lang;
    const auto& standings = chronicle.standings();
    // Armies already drawn, plus any that hold countries in the standings added since; a new army
    // makes the set differ and forces a redraw.
    const std::uint32_t armies = shownArmies_ | armiesFrom(shownCount_);
    // A language change always redraws, because titles and names are rebuilt. Example: with 10
    // standings drawn, a version 3 higher, 50 entries, an unchanged tenth standing and the same
    // armies and names, only standings from index 10 on are appended.
    if (!relanguaged && extendable(since, armies)) {
        if (standings.size() > shownCount_) plots_->extend(plotsFrom(shownCount_, armies));
    } else {
        // A redraw shows every army that held countries in any standing.
        const std::uint32_t all = armiesFrom(0);
        const Plots plots = plotsFrom(0, all);
        plots_->draw(plots);
        shownArmies_ = all;
        shownNames_ = armiesNow();
        // seriesCount_ totals the lines of all three charts.
        seriesCount_ = 0;
        for (const Plot& plot : plots) seriesCount_ += static_cast<int>(plot.lines.size());
    }
    shownCount_ = standings.size();
    // The last standing is kept so extendable can tell whether the history already drawn has
    // changed.
    if (!standings.empty()) shownLast_ = standings.back();
}

bool ChartsWindow::extendable(std::uint64_t since, std::uint32_t armies) const {
    // Extending also needs something already drawn, no standings removed, the last drawn standing
    // unchanged, the same set of armies and the same names and colors.
    const auto& standings = game_.chronicle.standings();
    // Every entry of a war grows the version: one that grew by less than the
    // entries there are is still the war drawn.
    return shownCount_ > 0 && since < game_.chronicle.entries().size() &&
           standings.size() >= shownCount_ &&
           sameStanding(standings[shownCount_ - 1], shownLast_) && armies == shownArmies_ &&
           armiesNow() == shownNames_;
}

std::uint32_t ChartsWindow::armiesFrom(std::size_t first) const {
    const auto& standings = game_.chronicle.standings();
    std::uint32_t armies = 0;
    // Bit a stands for army a, from 1 to kArmies; bit 0 is never set. Example: countries held by
    // armies 2 and 5 give 36.
    for (std::size_t i = first; i < standings.size(); ++i)
        for (std::size_t a = 1; a <= kArmies; ++a)
            if (standings[i].countries[a] > 0) armies |= 1U << a;
    return armies;
}

Plots ChartsWindow::plotsFrom(std::size_t first, std::uint32_t armies) const {
    const int lang = game_.phrases.language();
    const auto& standings = game_.chronicle.standings();
    const GameState& s = game_.state;
    Plots plots;
    for (std::size_t chart = 0; chart < plots.size(); ++chart) {
        Plot& plot = plots[chart];
        plot.title = QString::fromUtf8(chronicleText(kChartTitles[chart], lang));
        // With no standings the turn axis runs to 1.
        plot.lastTurn = standings.empty() ? 1 : standings.back().turn;
        for (std::size_t a = 1; a <= kArmies; ++a) {
            if ((armies & 1U << a) == 0) continue;
            PlotLine line;
            line.name = QString::fromStdString(trimmedName(s.players[a].name));
            const Rgb rgb = s.players[a].color;
            // The low byte of Rgb is red, the next byte green and the third blue, so 0x0000FF
            // gives pure red.
            line.color = QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
            // Points start at the standing first, so extend receives only the new turns.
            for (std::size_t i = first; i < standings.size(); ++i)
                line.points.append(QPointF(standings[i].turn, measure(standings[i], chart, a)));
            plot.lines.append(line);
        }
    }
    return plots;
}

std::string ChartsWindow::armiesNow() const {
    // Names and colors, one per line, so a rename or a recolor fails the comparison in extendable
    // and forces a redraw.
    std::string names;
    for (std::size_t a = 1; a <= kArmies; ++a)
        names += trimmedName(game_.state.players[a].name) + '\n' +
                 std::to_string(game_.state.players[a].color) + '\n';
    return names;
}

bool ChartsWindow::savePicture(const QString& path) {
    // Refreshes first, so the picture matches the chronicle even if the timer has not caught up or
    // the window is hidden.
    refresh();
    // Returns false when the grabbed picture cannot be written.
    return charts_->grab().save(path, "PNG");
}

void ChartsWindow::cmdSave_Click() {
    // The dialog's caption is the button's text with its dots removed.
    const QString path = QFileDialog::getSaveFileName(this, save_->text().remove(QLatin1Char('.')),
                                                      QString(), QStringLiteral("PNG (*.png)"));
    if (path.isEmpty()) return;
    // Adds .png unless the name already ends with it, in any letter case.
    const QString file = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                             ? path
                             : path + QStringLiteral(".png");
    if (!savePicture(file))
        QMessageBox::critical(
            this, words(WindowText::FileError, game_.phrases.language()),
            words(WindowText::PictureNotSaved, game_.phrases.language(), {file.toStdString()}));
}

} // namespace tarkhal
