/*
 * Creates the Help menu's windows on first use and keeps them for later calls. Language changes
 * are passed to the windows already made. The home page goes to openUrl; when that is unset or
 * fails, an error box names the local file instead. The About box is built and run modally on each
 * call.
 */
#include "ui/help_menu.h"

#include "ui/about_box.h"
#include "ui/continent_window.h"
#include "ui/help_window.h"
#include "ui/window_words.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

namespace tarkhal {

HelpMenu::HelpMenu(QString programFolder, QWidget* owner)
    : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      folder_(std::move(programFolder)), owner_(owner) {}

void HelpMenu::selectLanguage(int language) {
    // The language is stored first, so windows made later start in it.
    language_ = language;
    if (help_) help_->selectWords(language);
    if (continents_) continents_->selectWords(language);
}

HelpWindow* HelpMenu::helpWindow() {
    if (!help_) help_ = new HelpWindow(folder_, language_, owner_);
    return help_;
}

ContinentWindow* HelpMenu::continentWindow() {
    if (!continents_) continents_ = new ContinentWindow(folder_, language_, owner_);
    return continents_;
}

void HelpMenu::mnuHelpContents_Click() {
    helpWindow()->showContents();
}

void HelpMenu::mnuHelpIndex_Click() {
    helpWindow()->showIndex();
}

void HelpMenu::hlpContMap_Click() {
    ContinentWindow* w = continentWindow();
    w->show();
    // The window is brought to the front even when it was already open.
    w->raise();
}

void HelpMenu::hlpTKhome_Click() {
    const QUrl page = homePageUrl(folder_, language_);
    // An empty openUrl counts as a failure and leads to the error box.
    if (openUrl && openUrl(page)) return;
    // The file is named with the platform's own separators.
    const std::string file = QDir::toNativeSeparators(page.toLocalFile()).toStdString();
    QMessageBox::critical(owner_, words(WindowText::Error, language_),
                          words(WindowText::NoWebBrowser, language_, {file}));
}

void HelpMenu::mnuHelpAbout_Click(const QString& versionWord) {
    AboutBox box(versionWord, language_, owner_);
    box.exec();
}

} // namespace tarkhal
