/*
 * Builds the continent map dialog, which does not block the main window. It shows a fixed-size
 * picture loaded from the picture folder above a centred close button, and takes its captions in
 * the chosen language from the shared words table.
 */
#include "ui/continent_window.h"

#include "ui/window_words.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarkhal {

ContinentWindow::ContinentWindow(const QString& pictureFolder, int language, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmContinents"));
    setModal(false);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("pctContinents"));
    // A missing or unreadable file gives a null pixmap. The label is then left empty here, and
    // selectWords writes the missing-picture text into it.
    const QPixmap map(QDir(pictureFolder).filePath(QStringLiteral("frmContinents.png")));
    if (!map.isNull()) picture_->setPixmap(map);
    // The picture area keeps this size whether or not the picture loaded.
    picture_->setFixedSize(295, 197);
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("cmdClose"));
    close_->setDefault(true); // Esc closes the dialog too
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
    // The dialog's own size is fixed to what its widgets need, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    selectWords(language);
}

void ContinentWindow::selectWords(int language) {
    setWindowTitle(words(WindowText::ContinentsTitle, language));
    // Without its picture the map says that it is missing.
    if (picture_->pixmap().isNull())
        picture_->setText(words(WindowText::ContinentPictureMissing, language));
    close_->setText(words(WindowText::Close, language));
}

} // namespace tarkhal
