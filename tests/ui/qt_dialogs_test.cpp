// The dialogs port on Qt: a right-aligned message keeps its words (no markup
// from the text gets through) and stands to the right.
#include "ui/qt_ports.h"
#include "war_window.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

namespace tarkhal {
namespace {

TEST(QtDialogs, RightAlignedMessageShowsItsTextAsWritten) {
    test::ModalScript script;
    QString shown;
    Qt::Alignment alignment;
    script.then<QMessageBox>([&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QTextDocument doc;
        doc.setHtml(label->text());
        shown = doc.toPlainText();
        alignment = doc.firstBlock().blockFormat().alignment();
        box->accept();
    });
    QtDialogs dialogs;
    dialogs.messageAlignedRight("The <Red> Army & co\nwants to keep going", "AI interupt request");
    EXPECT_EQ(shown, QStringLiteral("The <Red> Army & co\nwants to keep going"));
    EXPECT_TRUE(alignment.testFlag(Qt::AlignRight));
    EXPECT_TRUE(script.unexpected.isEmpty());
}

} // namespace
} // namespace tarkhal
