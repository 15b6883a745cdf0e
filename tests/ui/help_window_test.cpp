// The Help menu in the main window: the help pages at their contents and
// index, links that lead somewhere, the first page in the web browser, the
// About box and the continent map.
#include "ui/continent_window.h"
#include "ui/help_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tarkhal {
namespace {

using test::WindowFixture;

QString shownPage(HelpWindow* help) {
    return help->browser()->source().fileName();
}

TEST(HelpMenu, ContentsAndIndexOpenTheirPagesInTheHelpWindow) {
    WindowFixture f;
    f.w().action("mnuHelpContents")->trigger();
    HelpWindow* help = f.w().helpMenu().helpWindow();
    ASSERT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(shownPage(help), QStringLiteral("index.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Tarkhal Help")); // the page's title once
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("How to play a turn")));
    // The pages take their look from the stylesheet beside them.
    const QString headings = QStringLiteral("#203070");
    EXPECT_TRUE(help->browser()->document()->toHtml().contains(headings));

    f.w().action("mnuHelpIndex")->trigger();
    EXPECT_EQ(shownPage(help), QStringLiteral("keywords.html"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Supply lines")));

    help->browser()->setSource(QUrl(QStringLiteral("playing.html")));
    EXPECT_EQ(shownPage(help), QStringLiteral("playing.html"));
    EXPECT_TRUE(help->windowTitle().endsWith(QStringLiteral("How to play a turn")));
    help->close();

    f.w().tool(9)->click(); // the tool box's Help is "&Contents..."
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(shownPage(help), QStringLiteral("index.html"));

    // In Italian the open window shows the same page of the Italian edition.
    f.useLanguage(kItalian);
    EXPECT_EQ(shownPage(help), QStringLiteral("index.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Guida di Tarkhal"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Come si gioca un turno")));
    EXPECT_TRUE(help->browser()->document()->toHtml().contains(headings));
    f.useLanguage(kEnglish);

    const QString shots = qEnvironmentVariable("TARKHAL_SHOTS");
    if (!shots.isEmpty()) {
        help->browser()->setSource(QUrl(QStringLiteral("playing.html")));
        QDir().mkpath(shots);
        help->grab().save(QDir(shots).filePath(QStringLiteral("help_window.png")));
    }
}

// The targets of the links of a page, in their order.
QStringList linksOf(const QString& html) {
    static const QRegularExpression href(QStringLiteral("<a href=\"([^\"]*)"));
    QStringList links;
    for (const auto& m : href.globalMatch(html)) links << m.captured(1);
    return links;
}

QString pageText(const QDir& folder, const QString& page) {
    QFile file(folder.filePath(page));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folder.filePath(page).toStdString();
    return QString::fromUtf8(file.readAll());
}

// In each edition every link of every page names a page that is there, and
// every page can be reached from the contents.
TEST(HelpMenu, EveryLinkLeadsToAPageAndEveryPageIsLinked) {
    const QDir english(helpFolder(QStringLiteral(TARKHAL_BIN_DIR)));
    for (const QDir& folder : {english, QDir(english.filePath(QStringLiteral("it")))}) {
        SCOPED_TRACE(folder.path().toStdString());
        const QStringList pages = folder.entryList({QStringLiteral("*.html")});
        ASSERT_GE(pages.size(), 8);
        QStringList linked{QStringLiteral("index.html")};
        for (const QString& page : pages) {
            const QString html = pageText(folder, page);
            EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << page.toStdString();
            for (const QString& link : linksOf(html)) {
                const QString target = link.section(QLatin1Char('#'), 0, 0);
                if (target.isEmpty()) continue;
                EXPECT_TRUE(folder.exists(target))
                    << page.toStdString() << " -> " << target.toStdString();
                linked << target;
            }
        }
        for (const QString& page : pages) EXPECT_TRUE(linked.contains(page)) << page.toStdString();
    }
}

// The Italian edition has every page of the English one, in Italian, with
// the same links (the index in the order of its Italian words) and the same
// headings, items and anchors.
TEST(HelpMenu, TheItalianEditionMirrorsTheEnglishOne) {
    const QDir english(helpFolder(QStringLiteral(TARKHAL_BIN_DIR)));
    const QDir italian(english.filePath(QStringLiteral("it")));
    const QStringList pages = english.entryList({QStringLiteral("*.html")});
    EXPECT_EQ(italian.entryList({QStringLiteral("*.html")}), pages);
    static const QRegularExpression structure(QStringLiteral("<(h1|h2|li|tr|a name=\"[^\"]*\")"));
    auto shape = [](const QString& html) {
        QStringList tags;
        for (const auto& m : structure.globalMatch(html)) tags << m.captured(1);
        return tags;
    };
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString en = pageText(english, page);
        const QString it = pageText(italian, page);
        EXPECT_TRUE(it.contains(QStringLiteral("<html lang=\"it\">")));
        QStringList itLinks = linksOf(it), enLinks = linksOf(en);
        itLinks.sort();
        enLinks.sort();
        EXPECT_EQ(itLinks.join(QLatin1Char(' ')).toStdString(),
                  enLinks.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(shape(it).join(QLatin1Char(' ')).toStdString(),
                  shape(en).join(QLatin1Char(' ')).toStdString());
    }
}

// A page of the Italian edition is shown in Italian, and the English page
// where the Italian one is missing, also when a link leads there.
TEST(HelpMenu, ItalianPagesWithTheEnglishWhereOneIsMissing) {
    QTemporaryDir program;
    const QDir english(helpFolder(program.path()));
    ASSERT_TRUE(QDir().mkpath(english.filePath(QStringLiteral("it"))));
    auto write = [](const QString& path, const char* html) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    };
    write(english.filePath(QStringLiteral("index.html")),
          "<title>Help</title><a href=\"keywords.html\">Index</a> English contents");
    write(english.filePath(QStringLiteral("keywords.html")), "<title>Index</title>English index");
    write(english.filePath(QStringLiteral("it/index.html")),
          "<title>Guida</title><a href=\"keywords.html\">Indice</a> Sommario italiano");

    EXPECT_EQ(homePageUrl(program.path(), kItalian).toLocalFile(),
              english.filePath(QStringLiteral("it/index.html")));
    EXPECT_EQ(homePageUrl(program.path(), kEnglish).toLocalFile(),
              english.filePath(QStringLiteral("index.html")));

    HelpWindow help(program.path(), kItalian, nullptr);
    help.showContents();
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Sommario italiano")));
    help.showIndex();
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("English index")));
    help.showContents();
    help.browser()->setSource(QUrl(QStringLiteral("keywords.html"))); // as the link leads
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("English index")));

    // A change of language shows the page again in the new language.
    help.browser()->backward();
    help.selectWords(kEnglish);
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("English contents")));
    help.selectWords(kItalian);
    EXPECT_TRUE(help.browser()->toPlainText().contains(QStringLiteral("Sommario italiano")));
}

TEST(HelpMenu, HomePageAboutBoxAndContinentMap) {
    WindowFixture f;
    QUrl opened;
    f.w().helpMenu().openUrl = [&opened](const QUrl& url) {
        opened = url;
        return true;
    };
    f.w().action("hlpTKhome")->trigger();
    EXPECT_TRUE(opened.isLocalFile());
    EXPECT_TRUE(QFileInfo::exists(opened.toLocalFile()));
    EXPECT_TRUE(opened.toLocalFile().endsWith(QStringLiteral("help/index.html")));
    {
        // Without a web browser the page cannot be shown: a message says so.
        f.w().helpMenu().openUrl = [](const QUrl&) { return false; };
        test::ModalAnswerer answerer;
        f.w().action("hlpTKhome")->trigger();
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts[0].startsWith(QStringLiteral("No web browser")));
        EXPECT_TRUE(answerer.texts[0].endsWith(QStringLiteral("index.html")));
    }

    // The About box is modal: look at it, then close it.
    const QStringList seen = test::modalTexts([&f] { f.w().action("mnuHelpAbout")->trigger(); });
    EXPECT_TRUE(seen.contains(QStringLiteral("About Tarkhal")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Tarkhal")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Version 1.0.0")));

    f.w().tool(10)->click();
    ContinentWindow* continents = f.w().helpMenu().continentWindow();
    EXPECT_TRUE(continents->isVisible());
    EXPECT_FALSE(continents->isModal());
    EXPECT_EQ(continents->windowTitle(), QStringLiteral("Tarkhal continents"));
    const auto* picture = continents->findChild<QLabel*>(QStringLiteral("pctContinents"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(295, 197));
    continents->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(continents->isVisible());
    EXPECT_EQ(f.w().tool(10)->toolTip(), QStringLiteral("Show continent boundaries and values"));
}

} // namespace
} // namespace tarkhal
