// "Options -> Advise me": the advice for the human army whose turn it is,
// drawn on the map and said in a line over the information panel. It goes
// away when pressed again or as soon as the step it was for has passed.
#pragma once

#include "ai/advice.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QLabel;
class QPainter;
class QWidget;

namespace tarkhal {

class Game;

class AdviceDisplay final : public QObject {
    Q_OBJECT
  public:
    // `repaint` asks the map to paint again; `hidden` is told when the advice
    // goes away by itself.
    AdviceDisplay(const Game& game, QWidget* panel, std::function<void()> repaint,
                  std::function<void()> hidden);

    // Works out the advice for the war as it stands and shows it.
    void show();
    void hide();
    bool shown() const { return shown_; }
    // The line again, in the game's language of the moment.
    void selectWords();
    // What the map shows of the advice, over the board.
    void paint(QPainter& painter) const;

    const Advice& advice() const { return advice_; }
    QString line() const;

  private:
    bool stepPassed() const;

    const Game& game_;
    QLabel* line_;
    std::function<void()> repaint_, hidden_;
    QTimer watch_;
    bool shown_ = false;
    Advice advice_;
    GameState then_; // the war the advice was for
};

} // namespace tarkhal
