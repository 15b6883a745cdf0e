// The help window: the help pages in the program's folder, opened at their
// contents or at their index, with the links between them followed inside.
// In Italian it shows the Italian edition, and the English page where the
// Italian one is missing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace tarkhal {

// The help pages live in the folder "help" beside the program, the Italian
// edition in its folder "it".
QString helpFolder(const QString& programFolder);
// The folders a page is looked for in, in order, for the language.
QStringList helpFolders(const QString& programFolder, int language);
// The first page of the help, which "&Tarkhal home page..." opens in the web browser.
QUrl homePageUrl(const QString& programFolder, int language);

class HelpWindow final : public QDialog {
    Q_OBJECT
  public:
    HelpWindow(const QString& programFolder, int language, QWidget* parent);

    void showContents(); // "&Contents..." (F1)
    void showIndex();    // "&Index..."
    // The captions, and the page shown, in the language (0 English, 1 Italian).
    void selectWords(int language);
    QTextBrowser* browser() const { return browser_; }

  private:
    void open(const QString& page);
    void showTitle();

    QString programFolder_;
    int language_ = 0;
    QTextBrowser* browser_ = nullptr;
    QPushButton* contents_ = nullptr;
    QPushButton* index_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace tarkhal
