#include "ui/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tarkhal {

QString helpFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("help"));
}

QUrl homePageUrl(const QString& programFolder) {
    return QUrl::fromLocalFile(
        QDir(helpFolder(programFolder)).filePath(QStringLiteral("index.html")));
}

HelpWindow::HelpWindow(const QString& programFolder, QWidget* parent)
    : QDialog(parent), folder_(helpFolder(programFolder)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Tarkhal Help"));
    setModal(false);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setSearchPaths({folder_});
    browser_->setOpenExternalLinks(true);
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* contents = button("cmdContents", QStringLiteral("&Contents"));
    QPushButton* index = button("cmdIndex", QStringLiteral("&Index"));
    QPushButton* back = button("cmdBack", QStringLiteral("&Back"));
    QPushButton* forward = button("cmdForward", QStringLiteral("&Forward"));
    QPushButton* close = button("cmdClose", QStringLiteral("Close"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(index, &QPushButton::clicked, this, &HelpWindow::showIndex);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        // The contents page is titled like the window itself.
        const QString caption = QStringLiteral("Tarkhal Help");
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() || title == caption
                           ? caption
                           : caption + QStringLiteral(" - ") + title);
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents, index, back, forward}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpWindow::open(const QString& page) {
    const QString path = QDir(folder_).filePath(page);
    if (QFileInfo::exists(path)) {
        browser_->setSource(QUrl::fromLocalFile(path));
    } else {
        browser_->setHtml(QStringLiteral("<h2>Help is missing</h2><p>The help pages were not "
                                         "found in the folder <tt>%1</tt>.</p>")
                              .arg(folder_.toHtmlEscaped()));
    }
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
