/*
 * A modal picker of wars built over an OpenWarList model. The list widget, description box and
 * delete button mirror the model, and each user action goes to the model first before the widgets
 * are refreshed from it. choose() loads the model, shows it and runs the dialog. cmdOpen_Click
 * stores the model's answer in result_ before accepting, so a cancelled dialog returns the empty
 * string that choose() set at its start.
 */
#include "ui/open_dialog.h"

#include "lang/phrase_ids.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tarkhal {

namespace {
// Converts with QString::fromStdString, which reads the bytes as UTF-8.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Titles may be all underscores, which some fonts draw below their descent:
// the rows make room for them, so that the next row does not paint them over.
class UnderscoreRows final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Grows the row by twice the underscore's overhang below the font's descent, plus 4 pixels. If
    // an underscore's box ends 2 pixels past the descent, the row grows by 2 * 2 + 4 = 8. An
    // underscore within the descent gives below <= 0, which is clamped to 0 and adds only 4.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics metrics(option.font);
        const int below = metrics.boundingRect(QLatin1Char('_')).bottom() + 1 - metrics.descent();
        // The text stands in the middle of its row: room below means room above too.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * std::max(0, below) + 4);
    }
};
} // namespace

// The object names follow the form's control names; list_ is built from the same game before any
// widget exists.
OpenDialog::OpenDialog(Game& game, QWidget* parent) : QDialog(parent), game_(game), list_(game) {
    const PhraseTable& p = game.phrases;
    setObjectName(QStringLiteral("frmOpen"));
    setWindowTitle(qs(p[phrase::OpenWar]));
    setModal(true);

    auto* layout = new QGridLayout(this);
    auto* listLabel = new QLabel(qs(p[phrase::AvailableWars]), this);
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("fileList"));
    fileList_->setItemDelegate(new UnderscoreRows(fileList_));
    listLabel->setBuddy(fileList_);
    auto* descriptionLabel = new QLabel(qs(p[phrase::Description]), this);
    txtDescription_ = new QPlainTextEdit(this);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtDescription_->setReadOnly(true);
    chkDefault_ = new QCheckBox(qs(p[phrase::MakeDefaultWar]), this);
    chkDefault_->setObjectName(QStringLiteral("chkDefault"));
    cmdOpen_ = new QPushButton(qs(p[phrase::OpenCommand]), this);
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    cmdOpen_->setDefault(true);
    Command1_ = new QPushButton(qs(p[phrase::Delete]), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    cmdCancel_ = new QPushButton(QStringLiteral("&") + qs(p[phrase::Cancel]), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    layout->addWidget(listLabel, 0, 0);
    layout->addWidget(fileList_, 1, 0, 4, 1);
    layout->addWidget(cmdOpen_, 1, 1);
    layout->addWidget(Command1_, 2, 1);
    layout->addWidget(cmdCancel_, 3, 1);
    layout->addWidget(descriptionLabel, 5, 0);
    layout->addWidget(txtDescription_, 6, 0, 1, 2);
    layout->addWidget(chkDefault_, 7, 0, 1, 2);
    resize(420, 360);

    // currentRowChanged passes the new row, or -1 when the list has none.
    connect(fileList_, &QListWidget::currentRowChanged, this, &OpenDialog::fileList_Click);
    // Double-click, the Open button and Enter in the list (see eventFilter) all reach the same
    // open path.
    connect(fileList_, &QListWidget::itemDoubleClicked, this, [this] { cmdOpen_Click(); });
    connect(cmdOpen_, &QPushButton::clicked, this, &OpenDialog::cmdOpen_Click);
    connect(Command1_, &QPushButton::clicked, this, &OpenDialog::Command1_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    fileList_->installEventFilter(this);
    txtDescription_->installEventFilter(this);
}

// Clearing result_ first makes a cancel return an empty string even after an earlier opening;
// preselect decides the model's first selection.
std::string OpenDialog::choose(const std::string& preselect) {
    result_.clear();
    txtDescription_->clear();
    list_.load(preselect);
    showList();
    exec();
    return result_;
}

// The list widget shows the model's entries and selection.
void OpenDialog::showList() {
    // Blocks currentRowChanged while the list is rebuilt, so clearing and refilling it does not
    // call fileList_Click and move the model's selection.
    const QSignalBlocker quiet(fileList_);
    fileList_->clear();
    for (const std::string& war : list_.entries()) fileList_->addItem(qs(war));
    // The model's selection is shown as it is; the description and delete state are set here
    // because fileList_Click is blocked.
    fileList_->setCurrentRow(list_.selected());
    txtDescription_->setPlainText(qs(list_.description()));
    Command1_->setEnabled(list_.deleteEnabled());
}

// The model takes the row first, so the description and delete button show the row it settled on.
void OpenDialog::fileList_Click(int row) {
    list_.select(row);
    txtDescription_->setPlainText(qs(list_.description()));
    Command1_->setEnabled(list_.deleteEnabled());
}

// The check box tells the model whether this war also becomes the default; accept() then ends
// exec() in choose().
void OpenDialog::cmdOpen_Click() {
    result_ = list_.open(chkDefault_->isChecked());
    accept();
}

// The entry count before and after tells whether a war was deleted; deleteSelected's own result is
// not used.
void OpenDialog::Command1_Click() {
    const std::size_t before = list_.entries().size();
    (void)list_.deleteSelected();
    if (list_.entries().size() == before) cmdOpen_->setFocus(); // kept: back to "Open"
    showList();
}

bool OpenDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list opens; the description box passes its focus on to "Open".
    if (watched == fileList_ && event->type() == QEvent::KeyPress) {
        // The static cast holds because only KeyPress events reach this line.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOpen_Click();
            // Returning true swallows the key, so the list does not also handle it.
            return true;
        }
    }
    // This event is not swallowed; it goes on through QDialog::eventFilter as usual.
    if (watched == txtDescription_ && event->type() == QEvent::FocusIn) cmdOpen_->setFocus();
    return QDialog::eventFilter(watched, event);
}

} // namespace tarkhal
