#include "ui/help_menu.h"

#include "ui/about_box.h"
#include "ui/continent_window.h"
#include "ui/help_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

namespace tarkhal {

HelpMenu::HelpMenu(QString programFolder, QWidget* owner)
    : openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      folder_(std::move(programFolder)), owner_(owner) {}

HelpWindow* HelpMenu::helpWindow() {
    if (!help_) help_ = new HelpWindow(folder_, owner_);
    return help_;
}

ContinentWindow* HelpMenu::continentWindow() {
    if (!continents_) continents_ = new ContinentWindow(folder_, owner_);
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
    w->raise();
}

void HelpMenu::hlpTKhome_Click() {
    const QUrl page = homePageUrl(folder_);
    if (openUrl && openUrl(page)) return;
    QMessageBox::critical(owner_, QStringLiteral("Error"),
                          QStringLiteral("No web browser could be started to show the home "
                                         "page.\nThe page is the file %1")
                              .arg(QDir::toNativeSeparators(page.toLocalFile())));
}

void HelpMenu::mnuHelpAbout_Click(const QString& versionWord) {
    AboutBox box(versionWord, owner_);
    box.exec();
}

} // namespace tarkhal
