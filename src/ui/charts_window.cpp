#include "ui/charts_window.h"

#include "lang/chronicle_phrases.h"
#include "model/game.h"
#include "model/world.h"
#include "rules/board.h"

#include <algorithm>

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QLineSeries>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace tarkhal {

namespace {

constexpr ChronicleText kChartTitles[3] = {ChronicleText::Countries, ChronicleText::Units,
                                           ChronicleText::Cards};

// What a chart counts for an army in a standing.
int measure(const Standing& st, std::size_t chart, std::size_t army) {
    return chart == 0 ? st.countries[army] : chart == 1 ? st.units[army] : st.cards[army];
}

// An axis from 0 to at least `top` with ticks on whole numbers 1, 2 or 5 times
// a power of ten apart, five or six of them.
QValueAxis* wholeAxis(int top, QObject* owner) {
    int step = 1;
    for (int power = 1; step * 6 < top; power *= 10)
        for (int m : {1, 2, 5})
            if (step * 6 < top) step = m * power;
    auto* axis = new QValueAxis(owner);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(0, (std::max(top, 1) + step - 1) / step * step);
    return axis;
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
    for (QChartView*& view : views_) {
        view = new QChartView(new QChart, charts_);
        view->setRenderHint(QPainter::Antialiasing);
        stack->addWidget(view);
    }
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("cmdSavePng"));
    connect(save_, &QPushButton::clicked, this, &ChartsWindow::cmdSave_Click);
    layout->addWidget(charts_, 1);
    layout->addWidget(save_, 0, Qt::AlignRight);
    // While it shows, the charts follow the war turn by turn.
    follow_ = new QTimer(this);
    connect(follow_, &QTimer::timeout, this, [this] {
        if (isVisible()) refresh();
    });
    follow_->start(500);
    applyLanguage();
}

void ChartsWindow::applyLanguage() {
    const int lang = game_.phrases.language();
    setWindowTitle(QString::fromUtf8(chronicleText(ChronicleText::ChartsTitle, lang)));
    save_->setText(QString::fromUtf8(chronicleText(ChronicleText::SavePicture, lang)));
}

void ChartsWindow::refresh() {
    const int lang = game_.phrases.language();
    if (game_.chronicle.version() == shownVersion_ && lang == shownLanguage_) return;
    shownVersion_ = game_.chronicle.version();
    if (lang != shownLanguage_) applyLanguage();
    shownLanguage_ = lang;
    const auto& standings = game_.chronicle.standings();
    const GameState& s = game_.state;
    for (std::size_t chart = 0; chart < views_.size(); ++chart) {
        QChart* c = views_[chart]->chart();
        c->removeAllSeries();
        for (QAbstractAxis* axis : c->axes()) c->removeAxis(axis);
        c->setTitle(QString::fromUtf8(chronicleText(kChartTitles[chart], lang)));
        int top = 1;
        for (std::size_t a = 1; a <= kArmies; ++a) {
            const bool tookPart =
                std::any_of(standings.begin(), standings.end(),
                            [a](const Standing& st) { return st.countries[a] > 0; });
            if (!tookPart) continue;
            auto* line = new QLineSeries(c);
            line->setName(QString::fromStdString(trimmedName(s.players[a].name)));
            for (const Standing& st : standings) {
                line->append(st.turn, measure(st, chart, a));
                top = std::max(top, measure(st, chart, a));
            }
            const Rgb rgb = s.players[a].color;
            QPen pen(QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF)));
            pen.setWidth(2);
            line->setPen(pen);
            c->addSeries(line);
        }
        QValueAxis* turns = wholeAxis(standings.empty() ? 1 : standings.back().turn, c);
        QValueAxis* counts = wholeAxis(top, c);
        c->addAxis(turns, Qt::AlignBottom);
        c->addAxis(counts, Qt::AlignLeft);
        for (QAbstractSeries* series : c->series()) {
            series->attachAxis(turns);
            series->attachAxis(counts);
        }
        c->legend()->setAlignment(Qt::AlignRight);
    }
}

int ChartsWindow::seriesCount() const {
    int n = 0;
    for (const QChartView* view : views_) n += static_cast<int>(view->chart()->series().size());
    return n;
}

bool ChartsWindow::savePicture(const QString& path) {
    refresh();
    return charts_->grab().save(path, "PNG");
}

void ChartsWindow::cmdSave_Click() {
    const QString path = QFileDialog::getSaveFileName(this, save_->text().remove(QLatin1Char('.')),
                                                      QString(), QStringLiteral("PNG (*.png)"));
    if (path.isEmpty()) return;
    const QString file = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
                             ? path
                             : path + QStringLiteral(".png");
    if (!savePicture(file))
        QMessageBox::critical(this, QStringLiteral("File error"),
                              QStringLiteral("The picture could not be saved as ") + file);
}

} // namespace tarkhal
