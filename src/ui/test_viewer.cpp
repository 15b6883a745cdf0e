/*
 * Builds a hidden boxed frame that holds a grid of five captioned, read-only text boxes. showState
 * writes the mode, the army, both timer flags as True or False, and a checkpoint into those boxes.
 * The frame stays hidden until its owner shows it.
 */
#include "ui/test_viewer.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tarkhal {

TestViewer::TestViewer(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frmTst"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 4);
    grid->setHorizontalSpacing(4);
    const char* titles[] = {"CMode", "PTurn", "T1", "T2", "Checkpoint"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(titles[i]), this), 0, i);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtTst%1").arg(i));
        box->setReadOnly(true);
        // The checkpoint box is 160 px wide and the four value boxes are 48 px each.
        box->setFixedWidth(i == 4 ? 160 : 48);
        txtTst_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(box, 1, i);
    }
    // The frame is sized to its contents while still hidden, so it has its full size when first
    // shown.
    adjustSize();
    hide();
}

void TestViewer::showState(int mode, int army, bool timer1, bool timer2,
                           const QString& checkpoint) {
    txtTst_[0]->setText(QString::number(mode));
    txtTst_[1]->setText(QString::number(army));
    txtTst_[2]->setText(timer1 ? QStringLiteral("True") : QStringLiteral("False"));
    txtTst_[3]->setText(timer2 ? QStringLiteral("True") : QStringLiteral("False"));
    // A blank or whitespace-only checkpoint leaves the previous text in place, so the box always
    // holds the last checkpoint that was not empty.
    if (!checkpoint.trimmed().isEmpty()) txtTst_[4]->setText(checkpoint);
}

} // namespace tarkhal
