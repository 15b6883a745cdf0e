/*
 * Keeps one piece of advice on screen for the army whose turn it is. show() works the advice out
 * from the game as it stands, keeps a copy of that state, fills the label across the panel's width
 * and starts a timer. Every 200 ms the timer compares the live state with the copy. Once the turn,
 * mode, cards, owners, units or other watched fields differ, it hides the advice and calls the
 * hidden callback. paint() draws the kept advice over the map only while it is shown, and hide()
 * does nothing when nothing is shown.
 */
#include "ui/advice_display.h"

#include "ai/advice_text.h"
#include "rules/board.h"
#include "ui/advice_painter.h"
#include "war/game.h"

#include <QLabel>

namespace tarkhal {

namespace {

// How often the display looks whether the step it advised on has passed.
constexpr int kWatchMs = 200;

} // namespace

AdviceDisplay::AdviceDisplay(const Game& game, QWidget* panel, std::function<void()> repaint,
                             std::function<void()> hidden)
    : game_(game), line_(new QLabel(panel)), repaint_(std::move(repaint)),
      hidden_(std::move(hidden)) {
    line_->setObjectName(QStringLiteral("lblAdvice"));
    line_->setWordWrap(true);
    line_->setAutoFillBackground(true);
    line_->setStyleSheet(QStringLiteral("background: #ffffe1; color: black; border: 1px solid "
                                        "black; padding: 1px;"));
    line_->hide();
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (!stepPassed()) return;
        hide();
        hidden_();
    });
}

void AdviceDisplay::show() {
    const GameState& s = game_.state;
    // When no human plays the army whose turn it is, an empty Advice is kept instead of asking the
    // computer player.
    advice_ = isHumanHere(game_, s.playerTurn)
                  ? adviseArmy(game_, game_.ai, kExpertComputer, adviceSeed(s))
                  : Advice{};
    // The copy is what the timer compares against and what paint() and line() describe, so the
    // advice stays tied to the war it was made for.
    then_ = s;
    shown_ = true;
    selectWords();
    line_->show();
    line_->raise();
    watch_.start();
    repaint_();
}

void AdviceDisplay::hide() {
    if (!shown_) return;
    shown_ = false;
    watch_.stop();
    line_->hide();
    repaint_();
}

QString AdviceDisplay::line() const {
    return QString::fromUtf8(adviceText(advice_, then_, game_.language));
}

void AdviceDisplay::selectWords() {
    if (!shown_) return;
    line_->setText(line());
    const int width = line_->parentWidget()->width();
    line_->setGeometry(0, 0, width, line_->heightForWidth(width));
}

void AdviceDisplay::paint(QPainter& painter) const {
    if (shown_) paintAdvice(painter, then_, advice_);
}

bool AdviceDisplay::stepPassed() const {
    const GameState& s = game_.state;
    // Cards are compared army by army against the copy, which has as many players as the live
    // state only while the player list keeps its size.
    for (std::size_t a = 0; a < s.players.size(); ++a)
        if (s.players[a].cards != then_.players[a].cards) return true;
    return s.playerTurn != then_.playerTurn || s.currentMode != then_.currentMode ||
           s.playerValue != then_.playerValue || s.pickUp != then_.pickUp ||
           s.countryOwner != then_.countryOwner || s.countryScore != then_.countryScore;
}

} // namespace tarkhal
