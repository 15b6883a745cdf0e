// The real main window on the offscreen platform for the board tests: its own
// settings, every modal box answered by a timer, and the pointer driven by
// mouse events on the map and the panels.
#pragma once

#include "ui/advanced_dialog.h"
#include "ui/board_view.h"
#include "ui/continent_window.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/map_widget.h"
#include "ui/message_window.h"
#include "ui/network_window.h"
#include "ui/setup_panel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tarkhal::test {

inline void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs events until done() holds or ms have passed; returns done().
inline bool runEventsUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

inline void mouse(QWidget* w, QEvent::Type type, QPoint at,
                  Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseMove, at);
    mouse(w, QEvent::MouseButtonPress, at, button);
    mouse(w, QEvent::MouseButtonRelease, at, button);
}

// A double click as the platform delivers it: press, release, double click, release.
inline void doubleClick(QWidget* w, QPoint at) {
    click(w, at);
    mouse(w, QEvent::MouseButtonDblClick, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

// Answers every message box and closes every other modal dialog that opens.
struct ModalAnswerer {
    QTimer timer;
    int answered = 0;
    QStringList texts;
    explicit ModalAnswerer(bool yes = true) {
        QObject::connect(&timer, &QTimer::timeout, [this, yes] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                ++answered;
                const auto answer = yes ? QMessageBox::Yes : QMessageBox::No;
                if (box->button(answer))
                    box->button(answer)->click();
                else if (box->button(QMessageBox::Ok) && yes)
                    box->button(QMessageBox::Ok)->click();
                else if (box->button(QMessageBox::Cancel))
                    box->button(QMessageBox::Cancel)->click();
                else
                    box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                ++answered;
                dialog->accept();
            }
        });
        timer.start(30);
    }
};

// Opens a modal dialog with open(), hands it to look() and then closes it.
inline void withModal(const std::function<void()>& open,
                      const std::function<void(QDialog*)>& look) {
    QTimer::singleShot(100, [&look] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        look(dialog);
        dialog->accept();
    });
    open();
}

// The title and the labels' texts of the modal dialog that open() shows.
inline QStringList modalTexts(const std::function<void()>& open) {
    QStringList seen;
    withModal(open, [&seen](QDialog* dialog) {
        seen << dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) seen << label->text();
    });
    return seen;
}

// An own country of the army with at least `units` units and an enemy
// neighbour, and that neighbour: where the army attacks from.
inline std::pair<i16, i16> frontOf(const GameState& s, i16 army, int units = 1) {
    for (i16 c = 1; c <= kCountries; ++c) {
        if (s.countryOwner[static_cast<std::size_t>(c)] != army ||
            s.countryScore[static_cast<std::size_t>(c)] < units)
            continue;
        for (i16 n : s.countryRecords[static_cast<std::size_t>(c)].neighbours)
            if (n >= 1 && n <= kCountries && s.countryOwner[static_cast<std::size_t>(n)] != army)
                return {c, n};
    }
    return {0, 0};
}

// The windows the menus open beside the main window.
struct SideWindows {
    NetworkWindow* network;
    MessageWindow* message;
    AdvancedDialog* advanced;
    HelpWindow* help;
    ContinentWindow* continents;
    QList<QWidget*> all() const { return {network, message, advanced, help, continents}; }
};

struct WindowFixture {
    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;

    // settings: keys of the section "settings" and their values, stored before the load.
    explicit WindowFixture(
        std::initializer_list<std::pair<const char*, const char*>> settings = {}) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        {
            QSettings s(QStringLiteral("Tarkhal"), QStringLiteral("Tarkhal"));
            s.setValue("settings/language", "0");
            s.setValue("settings/path", "x");
            s.setValue("settings/seeReshuf", "True");
            for (const auto& [key, value] : settings)
                s.setValue(QStringLiteral("settings/") + QLatin1String(key), QLatin1String(value));
        }
        // A terminal that hosts in a test listens on the loopback address alone.
        window = std::make_unique<MainWindow>(QStringLiteral(TARKHAL_BIN_DIR), ListenOn::Loopback);
        window->load();
        window->show();
    }
    MainWindow& w() { return *window; }
    Game& g() { return window->game(); }
    // Opens the network, message and help windows, the Advanced war options
    // and the continent map from their menu items.
    SideWindows openSideWindows() {
        for (const char* item :
             {"mnuFileNetwork", "mnuOptMessage", "mnuOptAdvanced", "mnuHelpContents", "hlpContMap"})
            w().action(item)->trigger();
        return {w().networkWindow(), w().messageWindow(), w().findChild<AdvancedDialog*>(),
                w().helpMenu().helpWindow(), w().helpMenu().continentWindow()};
    }
    // The game speaks the language from now on, as "Select language..." makes it.
    void useLanguage(int language) {
        g().language = language;
        g().applyLanguage();
        w().selectWords();
    }
    GameState& s() { return window->game().state; }
    MapWidget* map() { return window->mapWidget(); }

    // A point of country c well inside its shape: the hit nearest the middle of its hits.
    QPoint pointOn(int c) {
        const CountryRecord& r = s().countryRecords[static_cast<std::size_t>(c)];
        double sx = 0, sy = 0;
        int n = 0;
        std::vector<QPoint> hits;
        for (int y = r.mapY; y <= r.mapY + r.height; ++y)
            for (int x = r.mapX; x <= r.mapX + r.width; ++x)
                if (window->countryAt(x, y) == c) {
                    hits.emplace_back(x, y);
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n == 0) return {-1, -1};
        const QPointF middle(sx / n, sy / n);
        QPoint best = hits.front();
        double bestDistance = 1e18;
        for (QPoint p : hits) {
            const double d = std::hypot(p.x() - middle.x(), p.y() - middle.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = p;
            }
        }
        return best;
    }
    void clickCountry(int c) { click(map(), pointOn(c)); }
    void doubleClickCountry(int c) { doubleClick(map(), pointOn(c)); }

    // Declares a war of two human armies, 21 countries each, Red first, cards face up.
    void declareTwoArmyWar() {
        SetupModel& m = g().setup;
        m.plrStrt = {21, 21, 0, 0, 0, 0, 2, 50, 20};
        m.playerSelect = {0, 0, 0, 0, 0, 0};
        m.optRandom = false;
        m.chkHidden = false;
        m.chkMissions = false;
        m.chkFast = true;
        window->fastWarToggle(true);
        window->setupPanel()->findChild<QPushButton*>(QStringLiteral("cmdSetupOk"))->click();
        runEventsUntil([this] { return !s().warStarting && s().currentMode == mode::Placing; });
    }
};

} // namespace tarkhal::test
