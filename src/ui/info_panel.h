// pctInfo: the information panel. It prints the pieces of the recorded
// events one after another on the current line, in bold or enlarged when
// asked, and keeps what it printed so that it can paint it again.
#pragma once

#include "model/event_log.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <vector>

namespace tarkhal {

class InfoPanel final : public QWidget {
    Q_OBJECT
  public:
    explicit InfoPanel(QWidget* parent);

    void drawPiece(const EventPiece& piece);
    void clear();
    void setBackground(QColor color);
    // 9.75 points for English, 8.25 for Italian.
    void setBaseFontSize(double points);

    // The text printed so far, a line per row, for tests and the test viewer.
    QStringList lines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Run {
        QString text;
        QFont font;
        int x = 0, y = 0; // top left
        int row = 0;
    };
    QFont currentFont() const;
    void print(const QString& text);
    void endLine();
    void keepLastLineVisible(int bottom);

    std::vector<Run> runs_;
    QColor background_{Qt::white};
    double baseSize_ = 9.75;
    double size_ = 9.75;
    double rememberedSize_ = 9.75;
    bool bold_ = false;
    int x_ = 0, y_ = 0, row_ = 0;
    int lineHeight_ = 0; // tallest font printed on the current line
};

} // namespace tarkhal
