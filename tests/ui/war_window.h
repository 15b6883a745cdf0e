// The main window for the war-file tests: a program folder of its own (the
// pictures and the country file linked in, the war files its own), its own
// settings, and modal dialogs answered by scripted steps.
#pragma once

#include "setup/declare_war.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace tarkhal::test {

inline bool runEventsUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Steps for the modal widgets that open one after the other. A step waits
// for a widget of its type on top; it leaves the queue before it acts, since
// acting may open the next modal widget from inside it. A message box that no
// step waits for is noted and closed, so that a test never hangs on one.
struct ModalScript {
    struct Step {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };
    std::deque<Step> steps;
    QStringList unexpected;
    QTimer timer;
    ModalScript() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (steps.empty() || !steps.front().matches(modal)) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    unexpected << box->text();
                    box->done(QMessageBox::Yes);
                }
                return;
            }
            const Step step = steps.front();
            steps.pop_front();
            // Acting outside this tick lets the timer go on ticking in any
            // dialog the act opens: a timer never fires inside its own tick.
            QTimer::singleShot(0, modal, [step, modal] { step.act(modal); });
        });
        timer.start(30);
    }
    template <typename T> void then(std::function<void(T*)> act) {
        steps.push_back({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                         [act](QWidget* w) { act(qobject_cast<T*>(w)); }});
    }
};

// A program folder with the program's files linked in, and settings
// of a user who has run the program before.
struct ProgramFolder {
    QTemporaryDir folder, settingsDir;
    ProgramFolder() {
        const QDir bin(QStringLiteral(TARKHAL_BIN_DIR));
        for (const QString& name : bin.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(bin.filePath(name), folder.filePath(name));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
        s.setValue("settings/language", "0");
        s.setValue("settings/path", folder.path());
        s.setValue("settings/seeReshuf", "False");
        s.setValue("settings/supPersonal", "1"); // Fast war: the board set-up is quick
    }
    // Starts the program; the load shows no message box.
    std::unique_ptr<MainWindow> start() {
        ModalScript watch;
        auto w = std::make_unique<MainWindow>(folder.path());
        w->show();
        w->load();
        EXPECT_TRUE(watch.unexpected.isEmpty()) << watch.unexpected.join(' ').toStdString();
        return w;
    }
    QString file(const QString& name) const { return folder.filePath(name); }
    QString setting(const char* key) const {
        QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
        return s.value(QStringLiteral("settings/") + QLatin1String(key)).toString();
    }
};

// Declares a war of six human armies and waits for the first turn.
inline bool declareWar(MainWindow& w) {
    cmdSetupOk_Click(w.game());
    const GameState& s = w.game().state;
    return runEventsUntil([&s] { return !s.warStarting && s.currentMode == mode::Placing; });
}

} // namespace tarkhal::test
