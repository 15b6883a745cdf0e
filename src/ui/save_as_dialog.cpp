/*
 * A modal dialog asks for a war's title and description and hands them back as a SaveAsResult.
 * cmdSave_Click checks the title with checkSaveAsTitle and fills result_ only when the check
 * passes. A dialog cancelled or closed otherwise therefore returns the empty result choose() reset
 * it to. The lock box shows and counts only with the editor on.
 */
#include "ui/save_as_dialog.h"

#include "lang/phrase_ids.h"
#include "ui/window_words.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

namespace tarkhal {

namespace {
// Longest title the line edit accepts, in characters.
constexpr int kTitleBox = 100;
// Longest description kept; limitDescription cuts anything longer.
constexpr int kDescriptionBox = 499;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

SaveAsDialog::SaveAsDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
    const PhraseTable& p = game.phrases;
    setObjectName(QStringLiteral("frmSaveAs"));
    setWindowTitle(qs(p[phrase::SaveWarAs]));
    setModal(true);

    auto* layout = new QGridLayout(this);
    auto* titleLabel = new QLabel(qs(p[phrase::TitleOfWar]), this);
    txtTitle_ = new QLineEdit(this);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    txtTitle_->setMaxLength(kTitleBox);
    titleLabel->setBuddy(txtTitle_);
    auto* descriptionLabel = new QLabel(qs(p[phrase::Description]), this);
    txtDescription_ = new QPlainTextEdit(this);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    chkDefault_ = new QCheckBox(qs(p[phrase::MakeDefaultWar]), this);
    chkDefault_->setObjectName(QStringLiteral("chkDefault"));
    chkLocked_ = new QCheckBox(words(WindowText::Locked, game.language), this);
    chkLocked_->setObjectName(QStringLiteral("chkLocked"));
    // Hidden unless the editor is on.
    chkLocked_->setVisible(game.cheats.editorOn);
    cmdSave_ = new QPushButton(qs(p[phrase::SaveCommand]), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdSave_->setDefault(true); // Enter in the title box saves
    cmdCancel_ = new QPushButton(QStringLiteral("&") + qs(p[phrase::Cancel]), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    layout->addWidget(titleLabel, 0, 0);
    layout->addWidget(txtTitle_, 1, 0);
    layout->addWidget(cmdSave_, 1, 1);
    layout->addWidget(cmdCancel_, 2, 1);
    layout->addWidget(descriptionLabel, 2, 0);
    layout->addWidget(txtDescription_, 3, 0, 1, 2);
    layout->addWidget(chkDefault_, 4, 0, 1, 2);
    layout->addWidget(chkLocked_, 5, 0, 1, 2);
    resize(420, 300);

    connect(cmdSave_, &QPushButton::clicked, this, &SaveAsDialog::cmdSave_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtDescription_, &QPlainTextEdit::textChanged, this, &SaveAsDialog::limitDescription);
}

SaveAsResult SaveAsDialog::choose() {
    result_ = {};
    exec();
    return result_;
}

void SaveAsDialog::cmdSave_Click() {
    const SaveAsTitle check = checkSaveAsTitle(game_, txtTitle_->text().toStdString());
    // Nothing leaves the dialog open with the title as typed.
    if (check.answer == SaveAsTitle::Nothing) return;
    // TryAgain empties the title and puts the cursor there for another one.
    if (check.answer == SaveAsTitle::TryAgain) {
        txtTitle_->clear();
        txtTitle_->setFocus();
        return;
    }
    // The default war is stored under "start" with the checked title, before the dialog closes.
    if (chkDefault_->isChecked()) game_.ports().settings.save("start", check.title);
    // Locked counts only with the editor on, even if the hidden box is checked; check.replaces is
    // passed on as given.
    result_ = {check.title, txtDescription_->toPlainText().toStdString(),
               game_.cheats.editorOn && chkLocked_->isChecked(), check.replaces};
    accept();
}

// The description box takes at most 499 characters.
void SaveAsDialog::limitDescription() {
    const QString text = txtDescription_->toPlainText();
    if (text.size() <= kDescriptionBox) return;
    // Blocking textChanged keeps setPlainText from calling limitDescription again.
    const QSignalBlocker quiet(txtDescription_);
    // Pasting 600 characters keeps the first 499, and the cursor is then put back at the end of
    // the text.
    txtDescription_->setPlainText(text.left(kDescriptionBox));
    txtDescription_->moveCursor(QTextCursor::End);
}

} // namespace tarkhal
