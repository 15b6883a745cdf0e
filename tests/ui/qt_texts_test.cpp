// Qt's own buttons speak the game's language, and go back to English with it.
#include "lang/phrases.h"
#include "ui/qt_texts.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

QString yesButton() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

TEST(QtTexts, MessageBoxButtonsFollowTheGamesLanguage) {
    QtTexts texts;
    EXPECT_EQ(yesButton(), QStringLiteral("&Yes"));
    texts.follow(kItalian);
    texts.follow(kItalian); // twice is once
    EXPECT_EQ(yesButton(), QStringLiteral("&Sì"));
    texts.follow(kEnglish);
    EXPECT_EQ(yesButton(), QStringLiteral("&Yes"));
    texts.follow(kItalian);
    EXPECT_EQ(yesButton(), QStringLiteral("&Sì"));
}

} // namespace
} // namespace tarkhal
