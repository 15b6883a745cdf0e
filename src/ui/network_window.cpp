#include "ui/network_window.h"

#include "net/rmote.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarkhal {

namespace {

// The model's texts are Latin-1, one byte a character.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// The history's lines end in CR LF; the box breaks lines at LF alone.
QString historyText(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (const char c : text)
        if (c != '\r') lines += c;
    return latin1(lines);
}

QRadioButton* radio(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(b);
    return b;
}

QGroupBox* frame(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setToolTip(QString::fromLatin1(tip));
    return f;
}

QPushButton* button(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
}

// A label and its box share the tip.
QLineEdit* labelledBox(const char* labelName, const char* boxName, const char* caption,
                       const char* tip, QLabel*& label, QWidget* parent) {
    label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setToolTip(QString::fromLatin1(tip));
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setToolTip(QString::fromLatin1(tip));
    label->setBuddy(box);
    return box;
}

} // namespace

NetworkWindow::NetworkWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Rmote"));
    setWindowTitle(QStringLiteral("Tarkhal network setup"));
    setModal(false);
    buildWidgets();
}

void NetworkWindow::buildWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    layout->addLayout(options);

    FrameTerminal_ =
        frame("FrameTerminal", "Connection options", "Network war must have 1 host", this);
    new QVBoxLayout(FrameTerminal_);
    optJoin_ = radio("optJoin", "Join a war", FrameTerminal_);
    optJoin_->setToolTip(QStringLiteral("Connect to a listening host"));
    optHost_ = radio("optHost", "Host a war", FrameTerminal_);
    optHost_->setToolTip(QStringLiteral("Become a host and listen for connections"));

    frameConnectType_ =
        frame("frameConnectType", "Connection type",
              "Modem and direct serial connections will be available in future versions", this);
    new QVBoxLayout(frameConnectType_);
    optTCP_ = radio("optTCP", "TCP/IP", frameConnectType_);
    optTCP_->setChecked(true);
    optModem_ = radio("optModem", "Modem", frameConnectType_);
    optSerial_ = radio("optSerial", "Serial", frameConnectType_);
    optModem_->hide();
    optSerial_->hide();

    frmRefresh_ = frame("frmRefresh", "Refresh rate",
                        "The frequency at which remote players are updated", this);
    new QVBoxLayout(frmRefresh_);
    static constexpr const char* kNames[] = {"optRefresh0", "optRefresh1", "optRefresh2"};
    static constexpr const char* kRates[] = {"High", "Medium", "Low"};
    for (std::size_t i = 0; i < optRefresh_.size(); ++i)
        optRefresh_[i] = radio(kNames[i], kRates[i], frmRefresh_);

    for (QGroupBox* f : {FrameTerminal_, frameConnectType_, frmRefresh_}) {
        f->layout()->setAlignment(Qt::AlignTop);
        options->addWidget(f);
    }

    frameSettings_ = new QGroupBox(QStringLiteral("Settings"), this);
    frameSettings_->setObjectName(QStringLiteral("frameSettings"));
    auto* settings = new QGridLayout(frameSettings_);
    txtRemName_ = labelledBox("lblRemName", "txtRemName", "Name or IP address of host",
                              "Enter the name of the host terminal", lblRemName_, frameSettings_);
    txtPort_ =
        labelledBox("txtPortNmbr", "txtPort", "Port number",
                    "All terminals must use the same port number", txtPortNmbr_, frameSettings_);
    settings->addWidget(lblRemName_, 0, 0);
    settings->addWidget(txtRemName_, 0, 1);
    settings->addWidget(txtPortNmbr_, 1, 0);
    settings->addWidget(txtPort_, 1, 1);
    settings->setColumnStretch(1, 1);
    layout->addWidget(frameSettings_);

    lblStatus_ = new QLabel(QStringLiteral("Session history"), this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    txtChat_ = new QPlainTextEdit(this);
    txtChat_->setObjectName(QStringLiteral("txtChat"));
    txtChat_->setReadOnly(true);
    txtChat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtChat_->setMinimumHeight(txtChat_->fontMetrics().lineSpacing() * 9);
    for (QWidget* w : {static_cast<QWidget*>(lblStatus_), static_cast<QWidget*>(txtChat_)})
        w->setToolTip(QStringLiteral("Lists connected terminals, TCP errors, etc..."));
    lblStatus_->setBuddy(txtChat_);
    txtChat_->installEventFilter(this);
    layout->addWidget(lblStatus_);
    layout->addWidget(txtChat_, 1);

    auto* buttons = new QHBoxLayout;
    Command1_ = button("Command1", "&IP Info...",
                       "Display host name and IP configuration for this terminal. ", this);
    cmdConnect_ = button("cmdConnect", "&Connect", "Connect with these settings", this);
    cmdConnect_->setDefault(true);
    cmdOK_ =
        button("cmdOK", "&OK", "Hide the network setup dialog box without disconnecting", this);
    buttons->addStretch(1);
    for (QPushButton* b : {Command1_, cmdConnect_, cmdOK_}) buttons->addWidget(b);
    layout->addLayout(buttons);
}

void NetworkWindow::connectWidgets() {
    connect(optJoin_, &QRadioButton::clicked, this, [this] { rmote_->optJoin_Click(); });
    connect(optHost_, &QRadioButton::clicked, this, [this] { rmote_->optHost_Click(); });
    for (int i = 0; i < static_cast<int>(optRefresh_.size()); ++i)
        connect(optRefresh_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { rmote_->optRefresh_Click(i); });
    // Only the player's typing: the boxes set from the model say nothing back.
    connect(txtRemName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rmote_->txtRemName_Change(latin1(text)); });
    connect(txtPort_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rmote_->txtPort_Change(latin1(text)); });
    connect(cmdConnect_, &QPushButton::clicked, this, [this] { rmote_->cmdConnect_Click(); });
    connect(Command1_, &QPushButton::clicked, this, [this] { rmote_->Command1_Click(); });
    // "&OK" is the cancel button: Esc and the button hide the window alone.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::reject);
}

void NetworkWindow::attach(Rmote& rmote) {
    rmote_ = &rmote;
    connectWidgets();
}

void NetworkWindow::showWindow() {
    if (!loaded_) {
        loaded_ = true;
        rmote_->Form_Load();
    }
    show();
    raise();
    activateWindow();
    scrollHistoryDown();
}

bool NetworkWindow::unload() {
    const bool closed = rmote_->Form_QueryUnload();
    if (closed) loaded_ = false;
    hide();
    return closed;
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
    // Kept connections or not, the window goes out of sight.
    static_cast<void>(unload());
    event->accept();
}

// The box shows nothing of what is typed into it; the keys make a public line.
bool NetworkWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtChat_ && event->type() == QEvent::KeyPress && onHistoryKey) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            onHistoryKey('\r');
        else if (key->key() == Qt::Key_Backspace)
            onHistoryKey('\b');
        else if (!key->text().isEmpty() && key->text()[0] >= QChar(32))
            for (const char c : key->text().toStdString()) onHistoryKey(c); // the line is UTF-8
    }
    return QDialog::eventFilter(watched, event);
}

void NetworkWindow::unloadNetworkWindow() {
    loaded_ = false;
    hide();
}

void NetworkWindow::enableBox(QLineEdit* box, bool on) {
    box->setEnabled(on);
    const QPalette& system = QApplication::palette();
    QPalette p = box->palette();
    p.setColor(QPalette::Base, system.color(on ? QPalette::Base : QPalette::Button));
    box->setPalette(p);
}

void NetworkWindow::updateNetworkWindow() {
    if (!rmote_) return;
    const RmoteModel& m = rmote_->model;
    (m.hostChosen ? optHost_ : optJoin_)->setChecked(true);
    for (QRadioButton* b : {optJoin_, optHost_, optTCP_, optModem_, optSerial_})
        b->setEnabled(m.settingsEnabled);
    for (std::size_t i = 0; i < optRefresh_.size(); ++i) {
        if (i == rmote_->refreshRate) optRefresh_[i]->setChecked(true);
        optRefresh_[i]->setEnabled(m.refreshEnabled);
    }
    // Setting an unchanged text would move the caret of a box being typed into.
    if (latin1(txtRemName_->text()) != m.hostName) txtRemName_->setText(latin1(m.hostName));
    if (latin1(txtPort_->text()) != m.portText) txtPort_->setText(latin1(m.portText));
    enableBox(txtRemName_, m.settingsEnabled && !m.hostChosen);
    enableBox(txtPort_, m.settingsEnabled);
    cmdConnect_->setText(latin1(m.connectCaption));
    showHistory();
}

// Lines are only ever added at the end, so only the new ones are added to the
// box; a history begun afresh replaces it.
void NetworkWindow::showHistory() {
    const std::string& history = rmote_->model.history;
    if (history == shownHistory_) return;
    if (history.starts_with(shownHistory_)) {
        QTextCursor end(txtChat_->document());
        end.movePosition(QTextCursor::End);
        end.insertText(historyText(std::string_view(history).substr(shownHistory_.size())));
    } else {
        txtChat_->setPlainText(historyText(history));
    }
    shownHistory_ = history;
    // The caret goes to the end and the box to its foot, under the newest line.
    txtChat_->moveCursor(QTextCursor::End);
    scrollHistoryDown();
}

void NetworkWindow::scrollHistoryDown() {
    QScrollBar* bar = txtChat_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

} // namespace tarkhal
