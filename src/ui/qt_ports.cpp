/*
 * Adapts the game's ports to Qt. Settings go through QSettings, opened anew on each call so
 * nothing is cached between calls. Timers are QTimers whose timeouts call back into the game, and
 * the clock measures from the first time it is asked. Message boxes run modally over parent_, and
 * the event pump runs pending Qt events.
 */
#include "ui/qt_ports.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QThread>

#include <utility>

namespace tarkhal {

namespace {
QSettings openSettings() {
    // Organisation and application name are both "Tarkhal", so every store reads and writes the
    // same place.
    return QSettings(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
}
QString qs(const std::string& s) {
    // Decodes the bytes as UTF-8, using the string's own length.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Each game icon maps to a message box icon; None falls through to NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// A key absent from the store gives nullopt, which differs from a stored empty string.
std::optional<std::string> QtSettingsStore::get(const std::string& key) const {
    QSettings s = openSettings();
    const QString k = QStringLiteral("settings/") + qs(key);
    if (!s.contains(k)) return std::nullopt;
    return s.value(k).toString().toStdString();
}

void QtSettingsStore::save(const std::string& key, const std::string& value) {
    QSettings s = openSettings();
    s.setValue(QStringLiteral("settings/") + qs(key), qs(value));
}

QtTimers::QtTimers() {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        timers_[i].setTimerType(Qt::PreciseTimer);
        // Each timer reports its own index as its TimerId; with no handler set, the timeout does
        // nothing.
        QObject::connect(&timers_[i], &QTimer::timeout, [this, i] {
            if (handler_) handler_(static_cast<TimerId>(i));
        });
    }
    network_.setTimerType(Qt::PreciseTimer);
    network_.setSingleShot(true);
    QObject::connect(&network_, &QTimer::timeout, [this] {
        // The tick may set the timer again.
        const std::function<void()> tick = std::exchange(networkTick_, nullptr);
        // networkTick_ was emptied before this call, so a tick that calls setNetworkTimer installs
        // its successor; otherwise the one-shot stays off.
        if (tick) tick();
    });
}

// A timer runs while it is enabled and its interval is above 0.
void QtTimers::sync(TimerId id) {
    QTimer& t = timer(id);
    // start() also restarts a running timer, so each sync counts the interval afresh.
    const bool run = enabled_[static_cast<std::size_t>(id)] && t.interval() > 0;
    if (run)
        t.start();
    else
        t.stop();
}

void QtTimers::setInterval(TimerId id, int ms) {
    timer(id).setInterval(ms);
    // Changing the interval of a running timer restarts it; an interval of 0 or below stops it.
    sync(id);
}

int QtTimers::interval(TimerId id) const {
    return timer(id).interval();
}

void QtTimers::setEnabled(TimerId id, bool on) {
    const bool was = enabled_[static_cast<std::size_t>(id)];
    enabled_[static_cast<std::size_t>(id)] = on;
    // Enabling an already enabled timer does nothing, so its count is not restarted.
    if (on != was) sync(id);
}

bool QtTimers::enabled(TimerId id) const {
    return enabled_[static_cast<std::size_t>(id)];
}

void QtTimers::setNetworkTimer(int ms, std::function<void()> tick) {
    // Below 1 ms, or with an empty tick, the timer is stopped and any waiting tick is dropped.
    networkTick_ = ms >= 1 ? std::move(tick) : nullptr;
    if (networkTick_)
        network_.start(ms);
    else
        network_.stop();
}

double QtClock::monotonicSeconds() const {
    // Started on the first call, so the first reading is near 0 and later ones are seconds since
    // then.
    static QElapsedTimer since = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<double>(since.nsecsElapsed()) / 1e9;
}

// Sleeps in 1 ms steps, blocking the thread until the clock reaches seconds; a time already past
// returns at once.
void QtClock::waitUntil(double seconds) {
    // The wait is at most one send interval (0.4 s); events stay queued meanwhile.
    while (monotonicSeconds() < seconds) QThread::msleep(1);
}

std::uint64_t QtClock::seedValue() const {
    // Milliseconds since the epoch, so seeds differ between runs.
    return static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
}

void QtDialogs::message(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), qs(title), qs(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::messageAlignedRight(const std::string& text, const std::string& title) {
    // Right alignment needs rich text. The text is HTML-escaped and its line breaks become <br>,
    // so "a<b\nc" shows as two lines with the "<" kept.
    QMessageBox box(QMessageBox::NoIcon, qs(title), QString(), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::RichText);
    box.setText(
        QStringLiteral("<div align=\"right\">%1</div>")
            .arg(qs(text).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), qs(title), qs(text), QMessageBox::Yes | QMessageBox::No, parent_);
    // Any answer other than Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::askOkCancel(const std::string& text, const std::string& title, MessageIcon icon) {
    QMessageBox box(qtIcon(icon), qs(title), qs(text), QMessageBox::Ok | QMessageBox::Cancel,
                    parent_);
    // Any answer other than OK counts as cancel.
    return box.exec() == QMessageBox::Ok;
}

void QtEventPump::letPendingEventsRun() {
    // Runs the events waiting now and returns; it does not wait for more.
    QCoreApplication::processEvents();
}

} // namespace tarkhal
