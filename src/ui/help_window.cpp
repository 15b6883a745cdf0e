/*
 * Finds help pages on disk and shows them in a non-modal dialog. helpFolders gives the folders to
 * search for a language: for kItalian the "it" folder inside help comes before help itself, and
 * for any other language help alone. findPage returns the first of those folders that holds the
 * page. HelpWindow gives the same folders to its QTextBrowser as search paths, so open() can set a
 * bare page name and the browser resolves that page and its relative links the same way.
 * selectWords swaps the captions, re-points the search paths when the language changes and reloads
 * the page, and showTitle rebuilds the title on each source change.
 */
#include "ui/help_window.h"

#include "lang/phrases.h"
#include "ui/window_words.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

// The first of the folders that holds the page; empty when none does.
QString findPage(const QStringList& folders, const QString& page) {
    // Order matters: the first folder that holds the page wins, so for Italian the Italian copy
    // shadows the English one.
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(page);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

} // namespace

QString helpFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("help"));
}

QStringList helpFolders(const QString& programFolder, int language) {
    const QString english = helpFolder(programFolder);
    // Only Italian has a folder of its own; every other language number, English included, gets
    // the English folder alone.
    if (language != kItalian) return {english};
    // The English folder comes last so a page missing from "it" still resolves to its English
    // copy, giving the list "<program>/help/it", "<program>/help".
    return {QDir(english).filePath(QStringLiteral("it")), english};
}

QUrl homePageUrl(const QString& programFolder, int language) {
    const QString page = QStringLiteral("index.html");
    const QString found = findPage(helpFolders(programFolder, language), page);
    // When no folder holds index.html the URL still points at the English path, so the caller gets
    // a file URL even if the file is absent.
    return QUrl::fromLocalFile(found.isEmpty() ? QDir(helpFolder(programFolder)).filePath(page)
                                               : found);
}

HelpWindow::HelpWindow(const QString& programFolder, int language, QWidget* parent)
    : QDialog(parent), programFolder_(programFolder), language_(language) {
    setObjectName(QStringLiteral("frmHelp"));
    // Non-modal: the main window stays usable while the help is open.
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Pages are shown by name, so the links between them are looked up in the
    // language's folders too.
    browser_->setSearchPaths(helpFolders(programFolder_, language_));
    // Links with a scheme such as http are handed to the desktop's browser instead of being loaded
    // into the help view.
    browser_->setOpenExternalLinks(true);
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // Without this, a focused button would become the default and Enter in the dialog would
        // click it.
        b->setAutoDefault(false);
        return b;
    };
    contents_ = button("cmdContents");
    index_ = button("cmdIndex");
    back_ = button("cmdBack");
    forward_ = button("cmdForward");
    close_ = button("cmdClose");
    // Both start disabled because the browser has no history yet; the backwardAvailable and
    // forwardAvailable connections below enable them later.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(contents_, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(index_, &QPushButton::clicked, this, &HelpWindow::showIndex);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    // The title follows every page change, including links followed inside the browser.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::showTitle);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents_, index_, back_, forward_}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 560);
    // Called with the language already stored, so changed is false here: only the captions and the
    // title are set, the search paths having been set above.
    selectWords(language_);
}

void HelpWindow::selectWords(int language) {
    // Compared before language_ is overwritten, so only a real change touches the browser.
    const bool changed = language != language_;
    language_ = language;
    contents_->setText(words(WindowText::HelpContents, language));
    index_->setText(words(WindowText::HelpIndex, language));
    back_->setText(words(WindowText::HelpBack, language));
    forward_->setText(words(WindowText::HelpForward, language));
    close_->setText(words(WindowText::Close, language));
    if (changed) {
        browser_->setSearchPaths(helpFolders(programFolder_, language));
        // The page shown comes again in the new language.
        if (!browser_->source().isEmpty()) browser_->reload();
    }
    showTitle();
}

// The window's title names the page, unless it is the contents page, which
// is titled like the window itself.
void HelpWindow::showTitle() {
    const QString caption = words(WindowText::HelpTitle, language_);
    const QString title = browser_->documentTitle();
    // With caption C and page title T the title becomes "C - T"; a page with no title, or one
    // titled exactly C, gives just C.
    setWindowTitle(title.isEmpty() || title == caption ? caption
                                                       : caption + QStringLiteral(" - ") + title);
}

void HelpWindow::open(const QString& page) {
    const QStringList folders = helpFolders(programFolder_, language_);
    // The page is looked for on disk first, so a missing one gets an explanatory message rather
    // than an empty view.
    if (!findPage(folders, page).isEmpty()) {
        // A relative URL: the browser resolves it through the search paths set for the language.
        browser_->setSource(QUrl(page));
    } else {
        // folders.back() is always the English folder, the last fallback; it is HTML-escaped
        // because setHtml would read characters such as < or & in the path as markup.
        browser_->setHtml(words(WindowText::HelpMissing, language_,
                                {folders.back().toHtmlEscaped().toStdString()}));
    }
    // Showing, raising and activating together bring an already open but hidden or covered window
    // to the front.
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContents() {
    open(QStringLiteral("index.html"));
}

void HelpWindow::showIndex() {
    open(QStringLiteral("keywords.html"));
}

} // namespace tarkhal
