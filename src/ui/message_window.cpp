/*
 * Builds the message dialog's widgets at fixed pixel positions, puts their captions in the chosen
 * language, and, once attached to a chat, hands each click, text change and key of the text box to
 * that chat's handlers. updateChatWindow carries the chat's model back into the widgets, so the
 * dialog only shows the model. Text crosses between the two in both directions: the model's CR LF
 * line ends become the box's LF and back. The widget signals are connected only in attach, so
 * their handlers always have a chat to call.
 */
#include "ui/message_window.h"

#include "ui/window_words.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tarkhal {

namespace {

// The text box starts 48 pixels down; the recipients' frame above it is kTextTop - 2 = 46 pixels
// tall.
constexpr int kTextTop = 48;
constexpr int kHideWidth = 57;
constexpr int kHideHeight = 17;
constexpr int kBoxSide = 20;
constexpr int kBoxStep = 24;

// The recipients' ground colours and tips, in the order of the armies.
struct Recipient {
    QColor ground;
    WindowText tip;
};
const Recipient kRecipients[kArmies] = {
    {QColor(255, 0, 0), WindowText::ToRedArmy},
    {QColor(0, 192, 0), WindowText::ToGreenArmy},
    {QColor(0, 0, 255), WindowText::ToBlueArmy},
    {QColor(255, 255, 0), WindowText::ToYellowArmy},
    {QColor(128, 0, 128), WindowText::ToPurpleArmy},
    {QColor(128, 128, 128), WindowText::ToGrayArmy},
};

// The conversation has CR LF line ends; the box breaks at LF alone.
QString boxText(const std::string& text) {
    // Every '\r' is dropped, a lone one too, so "a\r\nb" becomes "a\nb".
    std::string lines;
    lines.reserve(text.size());
    for (const char c : text)
        if (c != '\r') lines += c;
    return QString::fromStdString(lines);
}

// The inverse of boxText: a '\r' goes before each '\n', so "a\nb" becomes "a\r\nb" for the model.
std::string modelText(const QString& box) {
    const std::string lines = box.toStdString();
    std::string text;
    text.reserve(lines.size());
    for (const char c : lines) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

// What a key gives the chat: Enter, Backspace and Ctrl+V as the control
// characters the chat knows, a typed character as its UTF-8 bytes.
std::string typedKeys(const QKeyEvent* key) {
    // Enter and Backspace are tested before the key's text, so they always give these single
    // characters; a key with no text, such as an arrow, gives an empty string and so nothing at
    // all.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return "\r";
    if (key->key() == Qt::Key_Backspace) return "\b";
    if (key->matches(QKeySequence::Paste)) return std::string(1, kCtrlV);
    return key->text().toStdString();
}

} // namespace

MessageWindow::MessageWindow(QWidget* owner, int language) : QDialog(owner) {
    setObjectName(QStringLiteral("frmChatterBox"));
    setModal(false);
    buildWidgets();
    // The widgets must exist before selectWords, which sets their captions and measures them to
    // place them.
    selectWords(language);
    resize(420, 220);
}

void MessageWindow::buildWidgets() {
    optPublic_ = new QRadioButton(this);
    optPublic_->setObjectName(QStringLiteral("optPublic"));
    optPublic_->setChecked(true);
    optPrivate_ = new QRadioButton(this);
    optPrivate_->setObjectName(QStringLiteral("optPrivate"));

    Frame1_ = new QGroupBox(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    for (int i = 0; i < kArmies; ++i) {
        auto* box = new QCheckBox(Frame1_);
        box->setObjectName(QStringLiteral("chkRecipient%1").arg(i));
        // A style sheet: the style leaves a palette's ground unpainted on a disabled box.
        box->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; padding-left: 3px; }")
                               .arg(kRecipients[i].ground.name()));
        // Each box sits 24 pixels right of the one before, at y 48 - 2 - 20 - 4 = 22 inside the
        // frame, which puts it on the frame's lower part under its title.
        box->setGeometry(8 + i * kBoxStep, kTextTop - 2 - kBoxSide - 4, kBoxSide, kBoxSide);
        box->setChecked(true);
        // The boxes start ticked and disabled; updateChatWindow enables them only while a private
        // message is chosen.
        box->setEnabled(false);
        chkRecipient_[static_cast<std::size_t>(i)] = box;
    }

    txtChat_ = new QPlainTextEdit(this);
    txtChat_->setObjectName(QStringLiteral("txtChat"));
    txtChat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtChat_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long lines wrap, also where they have no blank to break at.
    txtChat_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtChat_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setStyleHint(QFont::Serif);
    serif.setPointSizeF(11.25);
    txtChat_->setFont(serif);
    QPalette white = txtChat_->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    txtChat_->setPalette(white);
    // Keys for the box pass through eventFilter first, where they go to the chat.
    txtChat_->installEventFilter(this);

    cmdOK_ = new QPushButton(this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    // Not auto-default, so Enter in the dialog never presses "Hide" through the dialog's
    // default-button handling.
    cmdOK_->setAutoDefault(false);
    QFont small = cmdOK_->font();
    small.setPixelSize(11);
    cmdOK_->setFont(small);
}

void MessageWindow::selectWords(int language) {
    auto text = [language](WindowText id) { return words(id, language); };
    setWindowTitle(text(WindowText::MessageTitle));
    optPublic_->setText(text(WindowText::Public));
    optPublic_->setToolTip(text(WindowText::PublicTip));
    optPrivate_->setText(text(WindowText::Private));
    optPrivate_->setToolTip(text(WindowText::PrivateTip));
    Frame1_->setTitle(text(WindowText::Recipients));
    Frame1_->setToolTip(text(WindowText::RecipientsTip));
    for (std::size_t i = 0; i < chkRecipient_.size(); ++i)
        chkRecipient_[i]->setToolTip(text(kRecipients[i].tip));
    txtChat_->setToolTip(text(WindowText::ChatTip));
    cmdOK_->setText(text(WindowText::Hide));
    // Caption widths change with the language, so the widgets are placed again after every change
    // of words.
    placeCaptions();
}

// The choices and the recipients' frame take the room their captions need.
void MessageWindow::placeCaptions() {
    const int optWidth = std::max(optPublic_->sizeHint().width(), optPrivate_->sizeHint().width());
    optPublic_->setGeometry(4, 4, optWidth, kBoxSide);
    optPrivate_->setGeometry(4, 4 + kBoxSide, optWidth, kBoxSide);
    const int boxesWidth = 8 + kArmies * kBoxStep + 4;
    const int captionWidth = Frame1_->fontMetrics().horizontalAdvance(Frame1_->title()) + 24;
    // With six boxes, for example, the row needs 8 + 6 * 24 + 4 = 156 pixels; a wider title widens
    // the frame instead.
    Frame1_->setGeometry(optWidth + 16, 0, std::max(boxesWidth, captionWidth), kTextTop - 2);
    placeFoot();
}

// The text box fills the window above "Hide", which sits in the lower right
// corner, as wide as its caption needs.
void MessageWindow::placeFoot() {
    const int w = width();
    const int h = height();
    // A minimised or very small window keeps the old places, which keeps the text box's height
    // from going negative. With a height of 220, the text box is 220 - 17 - 2 - 48 = 153 pixels
    // tall and "Hide" stands at y 203.
    if (isMinimized() || w < 50 || h < 50) return;
    const int hideWidth =
        std::max(kHideWidth, cmdOK_->fontMetrics().horizontalAdvance(cmdOK_->text()) + 12);
    txtChat_->setGeometry(0, kTextTop, w, h - kHideHeight - 2 - kTextTop);
    cmdOK_->setGeometry(w - hideWidth, h - kHideHeight, hideWidth, kHideHeight);
}

void MessageWindow::attach(Chat& chat) {
    chat_ = &chat;
    connectWidgets();
    updateChatWindow();
}

void MessageWindow::connectWidgets() {
    connect(optPublic_, &QRadioButton::clicked, this, [this] {
        chat_->optPublic_Click();
        // Focus goes back to the text box, so typing can go on after a click.
        focusText();
    });
    connect(optPrivate_, &QRadioButton::clicked, this, [this] {
        chat_->optPrivate_Click();
        focusText();
    });
    for (int i = 0; i < kArmies; ++i)
        connect(chkRecipient_[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
                [this, i](bool ticked) {
                    chat_->chkRecipient_Click(i, ticked);
                    focusText();
                });
    connect(txtChat_, &QPlainTextEdit::textChanged, this,
            [this] { chat_->txtChat_Change(modelText(txtChat_->toPlainText())); });
    connect(cmdOK_, &QPushButton::clicked, this, &MessageWindow::reject);
}

void MessageWindow::showWindow() {
    show();
    raise();
    activateWindow();
}

// The window is only hidden and QDialog::reject is not called, so no finished or rejected signal
// is emitted.
void MessageWindow::reject() {
    chat_->cmdOK_Click();
    hide();
}

void MessageWindow::updateChatWindow() {
    const ChatModel& m = chat_->model;
    (m.privateChosen ? optPrivate_ : optPublic_)->setChecked(true);
    for (std::size_t i = 0; i < chkRecipient_.size(); ++i) {
        chkRecipient_[i]->setChecked(m.recipients[i]);
        chkRecipient_[i]->setEnabled(m.privateChosen);
    }
    // Setting an unchanged text would lose the box's undo and caret.
    const QString text = boxText(m.text);
    // The guard also spares the chat a textChanged call for a text it already holds.
    if (txtChat_->toPlainText() != text) txtChat_->setPlainText(text);
    // moveCursor keeps the caret in view, so the newest text shows after each update.
    caretToEnd();
}

void MessageWindow::showChatWindow() {
    // Unlike showWindow, it neither raises nor activates a window that is already shown.
    if (!isVisible()) show();
}

void MessageWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeFoot();
    caretToEnd();
}

void MessageWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Each time the window becomes active, the caret goes to the end and the text box takes
        // the focus.
        caretToEnd();
        focusText();
    }
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    // The chat sees the key first; the box then shows it as usual.
    if (watched == txtChat_ && event->type() == QEvent::KeyPress && chat_) {
        // Each byte goes to the chat on its own, so a character of two UTF-8 bytes makes two
        // calls.
        for (const char c : typedKeys(static_cast<QKeyEvent*>(event))) chat_->txtChat_KeyPress(c);
    }
    // The base result lets the key through, so the box still takes it.
    return QDialog::eventFilter(watched, event);
}

void MessageWindow::focusText() {
    if (txtChat_->isEnabled()) txtChat_->setFocus();
}

void MessageWindow::caretToEnd() {
    txtChat_->moveCursor(QTextCursor::End);
}

} // namespace tarkhal
