/*
 * Builds a grid of six language buttons in two rows of three, plus Cancel, and leaves the decision
 * to pressLanguageButton and languageOnClose. Each button shows its picture from pictureFolder if
 * the file exists, and a text label otherwise; a click passes its index on. When
 * pressLanguageButton returns a message, the dialog shows it and stays open; otherwise it accepts.
 * choose reads the result from the settings store, not from exec's return code.
 */
#include "ui/language_dialog.h"

#include "lang/phrase_ids.h"
#include "ui/window_words.h"
#include "war/language_choice.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarkhal {

LanguageDialog::LanguageDialog(SettingsStore& store, const QString& pictureFolder,
                               const PhraseTable& phrases, QWidget* parent)
    : QDialog(parent), store_(store), language_(phrases.language()) {
    setWindowTitle(words(WindowText::LanguageTitle, language_));
    auto* layout = new QVBoxLayout(this);
    // The prompt is always given in both English and Italian, whatever language is in force.
    auto* label =
        new QLabel(QStringLiteral("Please select a language.\nSelezionare una lingua."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);

    // The sixth entry is empty, so that button gets "?" as text, "Other" as accessible name and no
    // tooltip.
    static const char* const tips[] = {"English", "Italiano", "Francais", "Deutsch", "Espanol", ""};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(this);
        const QString picture = pictureFolder + QStringLiteral("/cmdLang%1.png").arg(i);
        if (QFile::exists(picture)) {
            button->setIcon(QIcon(picture));
            button->setIconSize(QSize(64, 40));
        } else {
            button->setText(i < 5 ? QString::fromLatin1(tips[i]) : QStringLiteral("?"));
        }
        button->setMinimumSize(80, 52);
        if (tips[i][0] != '\0') button->setToolTip(QString::fromLatin1(tips[i]));
        button->setAccessibleName(i < 5 ? QString::fromLatin1(tips[i]) : QStringLiteral("Other"));
        connect(button, &QPushButton::clicked, this, [this, i] { cmdLang_Click(i); });
        // i / 3 and i % 3 lay the buttons out in two rows of three: index 4 goes to row 1, column
        // 1.
        grid->addWidget(button, i / 3, i % 3);
    }
    layout->addLayout(grid);
    auto* cancel = new QPushButton(QString::fromStdString(phrases[phrase::Cancel]), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel, 0, Qt::AlignRight);
}

void LanguageDialog::cmdLang_Click(int index) {
    if (const auto notAvailable = pressLanguageButton(index, store_, language_)) {
        QMessageBox::information(this, QStringLiteral("Tarkhal"),
                                 QString::fromStdString(*notAvailable));
        return;
    }
    accept();
}

int LanguageDialog::choose() {
    exec();
    return languageOnClose(store_);
}

} // namespace tarkhal
