// The help window: the help pages in the program's folder, opened at their
// contents or at their index, with the links between them followed inside.
#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

namespace tarkhal {

// The help pages live in the folder "help" beside the program.
QString helpFolder(const QString& programFolder);
// The first page of the help, which "&Tarkhal home page..." opens in the web browser.
QUrl homePageUrl(const QString& programFolder);

class HelpWindow final : public QDialog {
    Q_OBJECT
  public:
    HelpWindow(const QString& programFolder, QWidget* parent);

    void showContents(); // "&Contents..." (F1)
    void showIndex();    // "&Index..."
    QTextBrowser* browser() const { return browser_; }

  private:
    void open(const QString& page);

    QString folder_;
    QTextBrowser* browser_ = nullptr;
};

} // namespace tarkhal
