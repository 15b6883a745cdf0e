/*
 * Draws the game's event text as a list of positioned runs rather than through a text widget.
 * drawPiece interprets each EventPiece: it changes the bold flag or the size, prints text, or ends
 * the line. print splits text into runs that fit the width, wrapping at blanks, and records each
 * run with its font and top-left point. endLine advances the pen by the tallest font seen on the
 * line. keepLastLineVisible shifts every run up once the bottom passes the widget's height and
 * drops runs that have left the top, so paintEvent only repaints what is stored. The pen state x_,
 * y_, row_ and lineHeight_ is shared by these methods and reset by clear.
 */
#include "ui/info_panel.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace tarkhal {

InfoPanel::InfoPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pctInfo"));
    // Opaque: paintEvent fills the whole rectangle itself, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus); // the scroll bars hand the keyboard focus here
}

QFont InfoPanel::currentFont() const {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(size_);
    font.setBold(bold_);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void InfoPanel::setBaseFontSize(double points) {
    // The current and remembered sizes are reset as well, so an enlargement in force before the
    // call is dropped.
    baseSize_ = size_ = rememberedSize_ = points;
    update();
}

void InfoPanel::setBackground(QColor color) {
    background_ = color;
    update();
}

void InfoPanel::clear() {
    runs_.clear();
    // Bold and size are left as they are; only the text and the pen position are reset.
    x_ = y_ = row_ = 0;
    lineHeight_ = 0;
    update();
}

void InfoPanel::drawPiece(const EventPiece& piece) {
    switch (piece.kind) {
    case EventPiece::Clear:
        clear();
        break;
    case EventPiece::Text:
        print(QString::fromStdString(piece.text));
        break;
    case EventPiece::BoldOn:
        bold_ = true;
        break;
    case EventPiece::BoldOff:
        bold_ = false;
        break;
    case EventPiece::NewLine:
        endLine();
        break;
    case EventPiece::Large:
        // The size is rounded before and after scaling: from 9.75 points, Large remembers 10 and
        // sets 15, and Normal then returns to 10, not 9.75. A second Large remembers 15 and sets
        // 23.
        rememberedSize_ = std::round(size_);
        size_ = std::round(rememberedSize_ * 1.5);
        break;
    case EventPiece::Normal:
        size_ = rememberedSize_;
        break;
    }
    // lineEnd applies after any kind, so one piece can both change the style and end the line.
    if (piece.lineEnd) endLine();
}

// Prints text at the current place. A line break inside a phrase starts a
// new line; a piece that would run past the right edge goes on at its last
// blank that fits, so that nothing is cut off.
void InfoPanel::print(const QString& text) {
    // CRLF is turned into LF first so that a Windows line break leaves no stray carriage return in
    // a run.
    const QStringList parts = QString(text)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                  .split(QLatin1Char('\n'));
    const QFont font = currentFont();
    const QFontMetrics metrics(font);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) endLine();
        QString rest = parts[i];
        while (!rest.isEmpty()) {
            QString piece = rest;
            // 2 pixels are kept for the left margin that paintEvent adds to every run.
            const int room = width() - 2 - x_;
            if (metrics.horizontalAdvance(piece) > room) {
                qsizetype cut = -1;
                // Blanks are scanned from right to left so the longest prefix that fits wins; b >
                // 0 skips a leading blank, and a prefix made only of blanks is refused.
                for (qsizetype b = piece.lastIndexOf(QLatin1Char(' ')); b > 0;
                     b = piece.lastIndexOf(QLatin1Char(' '), b - 1))
                    if (metrics.horizontalAdvance(piece.left(b)) <= room &&
                        !piece.left(b).trimmed().isEmpty()) {
                        cut = b;
                        break;
                    }
                // The blank at cut is dropped: the rest resumes just after it.
                if (cut > 0) {
                    piece = rest.left(cut);
                    rest = rest.mid(cut + 1);
                } else if (x_ > 0 && metrics.horizontalAdvance(rest.trimmed()) <= width() - 2) {
                    endLine(); // the whole piece fits on a line of its own
                    rest = rest.trimmed();
                    continue;
                } else {
                    // Otherwise the piece is printed whole even though it runs past the edge.
                    rest.clear();
                }
            } else {
                rest.clear();
            }
            // Tracks the tallest font on this line so that endLine steps far enough for a line of
            // mixed sizes.
            lineHeight_ = std::max(lineHeight_, metrics.height());
            runs_.push_back({piece, font, x_, y_, row_});
            // Uses the line height so far, so a taller font printed later on the same line can
            // push the runs up again.
            keepLastLineVisible(y_ + lineHeight_);
            x_ += metrics.horizontalAdvance(piece);
            // A wrapped remainder always starts on a fresh line.
            if (!rest.isEmpty()) endLine();
        }
    }
    update();
}

void InfoPanel::endLine() {
    // An empty line still takes the current font's height, so consecutive NewLines leave visible
    // blank lines.
    y_ += lineHeight_ > 0 ? lineHeight_ : QFontMetrics(currentFont()).height();
    x_ = 0;
    ++row_;
    lineHeight_ = 0;
}

// The panel shows the latest lines: when the text runs past the bottom the
// earlier lines move up out of sight.
void InfoPanel::keepLastLineVisible(int bottom) {
    // over is how far the bottom passes the widget: a bottom at 420 in a 400-pixel panel moves
    // every run and the pen up by 20.
    const int over = bottom - height();
    if (over <= 0) return;
    for (Run& r : runs_) r.y -= over;
    // Runs whose whole font height lies above the top are erased, so runs_ holds little more than
    // what can be seen.
    std::erase_if(runs_, [](const Run& r) { return r.y + QFontMetrics(r.font).height() <= 0; });
    y_ -= over;
}

QStringList InfoPanel::lines() const {
    QStringList out;
    // Rows are counted from the oldest surviving run, because rows that scrolled away are erased.
    int first = runs_.empty() ? 0 : runs_.front().row;
    for (const Run& r : runs_) {
        while (out.size() <= r.row - first) out << QString();
        out[r.row - first] += r.text;
    }
    return out;
}

void InfoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(Qt::black);
    for (const Run& r : runs_) {
        painter.setFont(r.font);
        // A run's y is its top; adding the ascent gives the baseline drawText expects, and the 2
        // is the left margin.
        painter.drawText(QPoint(r.x + 2, r.y + QFontMetrics(r.font).ascent()), r.text);
    }
}

} // namespace tarkhal
