// The Help menu's windows: the help pages at their contents or index, the
// continent map, the About box, and the first help page in the web browser.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace tarkhal {

class AboutBox;
class ContinentWindow;
class HelpWindow;

class HelpMenu {
  public:
    HelpMenu(QString programFolder, QWidget* owner);

    // The windows' language (0 English, 1 Italian); the open ones change at once.
    void selectLanguage(int language);

    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void hlpContMap_Click();
    void hlpTKhome_Click();
    void mnuHelpAbout_Click(const QString& versionWord);

    HelpWindow* helpWindow();
    ContinentWindow* continentWindow();

    // Opens a page in the web browser, the desktop's own by default; false
    // when no browser could be started.
    std::function<bool(const QUrl&)> openUrl;

  private:
    QString folder_;
    QWidget* owner_;
    int language_ = 0;
    HelpWindow* help_ = nullptr;
    ContinentWindow* continents_ = nullptr;
};

} // namespace tarkhal
