#include "ui/chronicle_window.h"

#include "lang/chronicle_phrases.h"
#include "model/game.h"
#include "rules/chronicle_text.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

// How often the open window looks at the war: often enough to follow
// automatic dice, seldom enough to cost nothing.
constexpr int kFollowMs = 100;

QString joined(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    return text;
}

} // namespace

ChronicleWindow::ChronicleWindow(Game& game, QWidget* owner) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmChronicle"));
    setModal(false);
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    odds_ = new QLabel(this);
    odds_->setObjectName(QStringLiteral("lblOdds"));
    odds_->setWordWrap(true);
    QFont bold = odds_->font();
    bold.setBold(true);
    odds_->setFont(bold);
    luck_ = new QLabel(this);
    luck_->setObjectName(QStringLiteral("lblLuck"));
    luck_->setWordWrap(true);
    lines_ = new QPlainTextEdit(this);
    lines_->setObjectName(QStringLiteral("txtChronicle"));
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* copy = new QPushButton(this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    connect(copy, &QPushButton::clicked, this, [this] {
        // The selection, or every line when nothing is selected.
        QString selected = lines_->textCursor().selectedText();
        QApplication::clipboard()->setText(
            selected.isEmpty() ? lines_->toPlainText()
                               : selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
    });
    layout->addWidget(odds_);
    layout->addWidget(luck_);
    layout->addWidget(lines_, 1);
    layout->addWidget(copy, 0, Qt::AlignRight);
    follow_ = new QTimer(this);
    connect(follow_, &QTimer::timeout, this, &ChronicleWindow::tick);
    follow_->start(kFollowMs);
    applyLanguage();
}

void ChronicleWindow::applyLanguage() {
    const int lang = game_.phrases.language();
    setWindowTitle(QString::fromUtf8(chronicleText(ChronicleText::ChronicleTitle, lang)));
    findChild<QPushButton*>(QStringLiteral("cmdCopy"))
        ->setText(QString::fromUtf8(chronicleText(ChronicleText::Copy, lang)));
}

void ChronicleWindow::tick() {
    if (isVisible()) refresh();
}

void ChronicleWindow::refresh() {
    const GameState& s = game_.state;
    odds_->setText(QString::fromStdString(oddsLine(s, game_.phrases)));
    odds_->setVisible(!odds_->text().isEmpty());
    const int lang = game_.phrases.language();
    if (game_.chronicle.version() == shownVersion_ && lang == shownLanguage_) return;
    shownVersion_ = game_.chronicle.version();
    if (lang != shownLanguage_) applyLanguage();
    shownLanguage_ = lang;
    luck_->setText(joined(luckLines(game_.chronicle, s, game_.phrases)));
    luck_->setVisible(!luck_->text().isEmpty());
    // Newest at the bottom; a reader scrolled back stays where he is.
    QScrollBar* bar = lines_->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum() - 2;
    const int kept = bar->value();
    lines_->setPlainText(joined(chronicleLines(game_.chronicle, s, game_.phrases)));
    bar->setValue(atBottom ? bar->maximum() : kept);
}

QString ChronicleWindow::head() const {
    return odds_->text();
}

QString ChronicleWindow::text() const {
    return lines_->toPlainText();
}

} // namespace tarkhal
