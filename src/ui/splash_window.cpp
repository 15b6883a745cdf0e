/*
 * Builds a frameless dark-blue splash with an optional picture, a title, the version and a
 * tagline, in Italian when language is 1 and in English otherwise. A repeating two-second timer
 * drives two stages: the first tick calls showMain and the second closes the splash. A click
 * counts as one tick, while a key press shows the main window if it is not shown yet and then
 * closes at once. The mainShown_ flag makes sure showMain runs at most once, whichever event comes
 * first.
 */
#include "ui/splash_window.h"

#include "display/picture_file.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace tarkhal {

SplashWindow::SplashWindow(int language, const QString& pictureFolder,
                           std::function<void()> showMain)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), showMain_(std::move(showMain)) {
    // Closing deletes the widget, so nothing may use it after closeNow.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 96));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    // In the quick bitmap layout: the splash cannot appear before its picture is read.
    const QImage picture = readPicture(pictureFolder + QStringLiteral("/splash.bmp"));
    // A missing picture is left out, and the text labels still show.
    if (!picture.isNull()) {
        auto* art = new QLabel(this);
        art->setPixmap(QPixmap::fromImage(picture));
        art->setAlignment(Qt::AlignCenter);
        layout->addWidget(art);
    }
    auto* title = new QLabel(QStringLiteral("Tarkhal"), this);
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    const QString word = language == 1 ? QStringLiteral("Versione ") : QStringLiteral("Version ");
    auto* version = new QLabel(word + QStringLiteral("%1.%2.%3")
                                          .arg(TARKHAL_VERSION_MAJOR)
                                          .arg(TARKHAL_VERSION_MINOR)
                                          .arg(TARKHAL_VERSION_PATCH),
                               this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* line = new QLabel(language == 1 ? QStringLiteral("Un gioco di conquista del mondo")
                                          : QStringLiteral("A game of world conquest"),
                            this);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);

    connect(&timer_, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    // The timer repeats, so the main window appears after 2 s and the splash closes after 4 s,
    // unless a click or key comes first.
    timer_.start(2000);
}

void SplashWindow::Timer1_Timer() {
    // A click and the timer share this path, so a click at 1 s shows the main window and the timer
    // tick at 2 s closes the splash.
    if (!mainShown_) {
        mainShown_ = true;
        showMain_();
        return;
    }
    closeNow();
}

// A click on the picture or a label counts as a tick.
void SplashWindow::mousePressEvent(QMouseEvent*) {
    Timer1_Timer();
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
    if (!mainShown_) {
        mainShown_ = true;
        showMain_();
    }
    closeNow();
}

void SplashWindow::closeNow() {
    // Stopping first keeps a pending tick from running between close() and the deletion.
    timer_.stop();
    close();
}

} // namespace tarkhal
