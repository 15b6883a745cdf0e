// The war chronicle: every event of the war as a line, newest at the bottom,
// under a head that shows the odds of the attack being set up and each army's
// luck in battle. It follows the war live; its lines can be scrolled back,
// selected and copied. The lines come from the game's chronicle.
#pragma once

#include "model/chronicle.h"

#include <QDialog>

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace tarkhal {

class Game;

class ChronicleWindow final : public QDialog {
    Q_OBJECT
  public:
    // Owned by the main window, so it stays out of the task bar. It shows the
    // war from its start however late it is built.
    ChronicleWindow(Game& game, QWidget* owner);

    // Shows the lines, the odds and the luck as they are now.
    void refresh();
    // The title and the button in the game's language.
    void applyLanguage();
    QString head() const;
    QString text() const;

  private:
    void tick();
    // The first entry whose line may differ from the one shown; `since` is
    // how much the chronicle's version grew since the lines were written.
    std::size_t firstChanged(std::uint64_t since) const;
    // Writes the lines of the entries from `first` on in place of those shown.
    void rewriteFrom(std::size_t first);
    // The names the lines are written with, as one text.
    std::string namesNow() const;

    Game& game_;
    QLabel* odds_ = nullptr;
    QLabel* luck_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QTimer* follow_ = nullptr;
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    int shownLanguage_ = -1;
    // What the lines show: how many entries, and those of the last turn shown
    // (from its Turn entry on), the only ones the chronicle may still change.
    std::size_t shownCount_ = 0;
    std::size_t tailStart_ = 0;
    std::vector<ChronicleEntry> tail_;
    std::string shownNames_;
};

} // namespace tarkhal
