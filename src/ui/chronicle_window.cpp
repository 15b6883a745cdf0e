#include "ui/chronicle_window.h"

#include "lang/chronicle_phrases.h"
#include "model/world.h"
#include "rules/chronicle_text.h"
#include "war/game.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
    // The lines are rewritten in place as the war goes on: no undo to keep.
    lines_->document()->setUndoRedoEnabled(false);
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
    const std::uint64_t since = game_.chronicle.version() - shownVersion_;
    shownVersion_ = game_.chronicle.version();
    if (lang != shownLanguage_) applyLanguage();
    luck_->setText(joined(luckLines(game_.chronicle, s, game_.phrases)));
    luck_->setVisible(!luck_->text().isEmpty());
    // Newest at the bottom; a reader scrolled back stays where he is.
    QScrollBar* bar = lines_->verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum() - 2;
    const int kept = bar->value();
    rewriteFrom(firstChanged(since));
    shownLanguage_ = lang;
    bar->setValue(atBottom ? bar->maximum() : kept);
}

std::size_t ChronicleWindow::firstChanged(std::uint64_t since) const {
    const std::vector<ChronicleEntry>& entries = game_.chronicle.entries();
    // Every entry of a war grows the version: one that grew by less than the
    // entries there are is still the war shown.
    if (shownCount_ == 0 || since >= entries.size() || entries.size() < shownCount_ ||
        game_.phrases.language() != shownLanguage_ || namesNow() != shownNames_)
        return 0;
    // Within a war the chronicle adds entries and changes only those of the
    // turn under way: merged placements and moves, a turn taken back.
    for (std::size_t i = tailStart_; i < shownCount_; ++i)
        if (!(entries[i] == tail_[i - tailStart_])) return i;
    return shownCount_;
}

void ChronicleWindow::rewriteFrom(std::size_t first) {
    const std::vector<ChronicleEntry>& entries = game_.chronicle.entries();
    QTextDocument* doc = lines_->document();
    QTextCursor at(doc);
    if (first > 0) {
        const QTextBlock before = doc->findBlockByNumber(static_cast<int>(first - 1));
        at.setPosition(before.position() + before.length() - 1); // its end, before the break
    }
    at.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QString text;
    for (std::size_t i = first; i < entries.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += QString::fromStdString(chronicleLine(entries[i], game_.state, game_.phrases));
    }
    at.insertText(text);

    shownCount_ = entries.size();
    tailStart_ = shownCount_;
    while (tailStart_ > 0 && entries[tailStart_ - 1].kind != ChronicleEntry::Turn) --tailStart_;
    if (tailStart_ > 0) --tailStart_;
    tail_.assign(entries.begin() + static_cast<std::ptrdiff_t>(tailStart_), entries.end());
    if (first == 0) shownNames_ = namesNow();
}

std::string ChronicleWindow::namesNow() const {
    const GameState& s = game_.state;
    std::string names;
    for (std::size_t a = 1; a <= kArmies; ++a) names += trimmedName(s.players[a].name) + '\n';
    for (std::size_t c = 1; c <= kCountries; ++c) names += s.countryRecords[c].trimmedName() + '\n';
    return names;
}

QString ChronicleWindow::head() const {
    return odds_->text();
}

QString ChronicleWindow::text() const {
    return lines_->toPlainText();
}

} // namespace tarkhal
