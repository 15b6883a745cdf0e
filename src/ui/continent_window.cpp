#include "ui/continent_window.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarkhal {

ContinentWindow::ContinentWindow(const QString& pictureFolder, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmContinents"));
    setWindowTitle(QStringLiteral("Tarkhal continents"));
    setModal(false);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pctContinents"));
    const QPixmap map(QDir(pictureFolder).filePath(QStringLiteral("frmContinents.png")));
    if (map.isNull())
        picture->setText(QStringLiteral("The continent map picture is missing."));
    else
        picture->setPixmap(map);
    picture->setFixedSize(295, 197);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true); // Esc closes the dialog too
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace tarkhal
