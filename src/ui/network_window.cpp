/*
 * Builds the network setup dialog out of layouts, gives every control its caption and tip from a
 * table in the chosen language, and, once attached to an Rmote, hands clicks and typed edits to
 * its handlers, while updateNetworkWindow copies its model back into the widgets. The read-only
 * history box mirrors the model's history, adding only the part that is new, and keys typed into
 * it go to onHistoryKey. Form_Load runs on the first showWindow after construction or after an
 * unload; unload asks Form_QueryUnload and clears loaded_ only when that agrees. attach must come
 * before showWindow or unload, which use the network side without a check.
 */
#include "ui/network_window.h"

#include "net/rmote.h"
#include "ui/window_words.h"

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

#include <optional>

namespace tarkhal {

namespace {

// The length is passed along, so the view need not end in a NUL; the bytes are read as UTF-8.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The history's lines end in CR LF; the box breaks lines at LF alone.
QString historyText(std::string_view text) {
    // Every '\r' is dropped, so "a\r\nb\r\n" shows as "a\nb\n".
    std::string lines;
    lines.reserve(text.size());
    for (const char c : text)
        if (c != '\r') lines += c;
    return qs(lines);
}

template <typename W> W* named(const char* name, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The parent must already have a layout, which is why each frame's QVBoxLayout is made before its
// buttons.
QRadioButton* radio(const char* name, QWidget* parent) {
    auto* b = named<QRadioButton>(name, parent);
    parent->layout()->addWidget(b);
    return b;
}

QPushButton* button(const char* name, QWidget* parent) {
    auto* b = named<QPushButton>(name, parent);
    // No button becomes the default by taking the focus; only cmdConnect is made default, below.
    b->setAutoDefault(false);
    return b;
}

} // namespace

NetworkWindow::NetworkWindow(QWidget* parent, int language) : QDialog(parent) {
    setObjectName(QStringLiteral("Rmote"));
    setModal(false);
    buildWidgets();
    selectWords(language);
}

void NetworkWindow::buildWidgets() {
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    layout->addLayout(options);

    FrameTerminal_ = named<QGroupBox>("FrameTerminal", this);
    new QVBoxLayout(FrameTerminal_);
    optJoin_ = radio("optJoin", FrameTerminal_);
    optHost_ = radio("optHost", FrameTerminal_);

    frameConnectType_ = named<QGroupBox>("frameConnectType", this);
    new QVBoxLayout(frameConnectType_);
    optTCP_ = radio("optTCP", frameConnectType_);
    optTCP_->setText(QStringLiteral("TCP/IP"));
    optTCP_->setChecked(true);
    optModem_ = radio("optModem", frameConnectType_);
    optModem_->setText(QStringLiteral("Modem"));
    optSerial_ = radio("optSerial", frameConnectType_);
    // Modem and Serial are still enabled and disabled with the other choices, but never shown;
    // TCP/IP stays checked.
    optModem_->hide();
    optSerial_->hide();

    frmRefresh_ = named<QGroupBox>("frmRefresh", this);
    new QVBoxLayout(frmRefresh_);
    static constexpr const char* kNames[] = {"optRefresh0", "optRefresh1", "optRefresh2"};
    for (std::size_t i = 0; i < optRefresh_.size(); ++i)
        optRefresh_[i] = radio(kNames[i], frmRefresh_);

    for (QGroupBox* f : {FrameTerminal_, frameConnectType_, frmRefresh_}) {
        f->layout()->setAlignment(Qt::AlignTop);
        options->addWidget(f);
    }

    frameSettings_ = named<QGroupBox>("frameSettings", this);
    auto* settings = new QGridLayout(frameSettings_);
    lblRemName_ = named<QLabel>("lblRemName", frameSettings_);
    txtRemName_ = named<QLineEdit>("txtRemName", frameSettings_);
    txtPortNmbr_ = named<QLabel>("txtPortNmbr", frameSettings_);
    txtPort_ = named<QLineEdit>("txtPort", frameSettings_);
    lblRemName_->setBuddy(txtRemName_);
    txtPortNmbr_->setBuddy(txtPort_);
    settings->addWidget(lblRemName_, 0, 0);
    settings->addWidget(txtRemName_, 0, 1);
    settings->addWidget(txtPortNmbr_, 1, 0);
    settings->addWidget(txtPort_, 1, 1);
    settings->setColumnStretch(1, 1);
    layout->addWidget(frameSettings_);

    lblStatus_ = named<QLabel>("lblStatus", this);
    txtChat_ = named<QPlainTextEdit>("txtChat", this);
    txtChat_->setReadOnly(true);
    txtChat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The history box is at least nine lines tall, and its stretch of 1 gives it any extra height.
    txtChat_->setMinimumHeight(txtChat_->fontMetrics().lineSpacing() * 9);
    lblStatus_->setBuddy(txtChat_);
    txtChat_->installEventFilter(this);
    layout->addWidget(lblStatus_);
    layout->addWidget(txtChat_, 1);

    auto* buttons = new QHBoxLayout;
    Command1_ = button("Command1", this);
    cmdConnect_ = button("cmdConnect", this);
    cmdConnect_->setDefault(true);
    cmdOK_ = button("cmdOK", this);
    buttons->addStretch(1);
    for (QPushButton* b : {Command1_, cmdConnect_, cmdOK_}) buttons->addWidget(b);
    layout->addLayout(buttons);
}

void NetworkWindow::selectWords(int language) {
    // Kept for showConnectButton, which runs again on each model update.
    language_ = language;
    auto text = [language](WindowText id) { return words(id, language); };
    using T = WindowText;
    setWindowTitle(text(T::NetworkTitle));
    // Each control with its caption and tip; a label and its box share the tip.
    const struct {
        QWidget* control;
        WindowText caption;
        std::optional<WindowText> tip;
    } captions[] = {
        {FrameTerminal_, T::ConnectionOptions, T::ConnectionOptionsTip},
        {optJoin_, T::JoinAWar, T::JoinAWarTip},
        {optHost_, T::HostAWar, T::HostAWarTip},
        {frameConnectType_, T::ConnectionType, T::ConnectionTypeTip},
        {optSerial_, T::Serial, {}},
        {frmRefresh_, T::RefreshRate, T::RefreshRateTip},
        {optRefresh_[0], T::RateHigh, {}},
        {optRefresh_[1], T::RateMedium, {}},
        {optRefresh_[2], T::RateLow, {}},
        {frameSettings_, T::Settings, {}},
        {lblRemName_, T::HostName, T::HostNameTip},
        {txtPortNmbr_, T::PortNumber, T::PortNumberTip},
        {lblStatus_, T::SessionHistory, T::SessionHistoryTip},
        {Command1_, T::IpInfo, T::IpInfoTip},
        {cmdConnect_, T::Connect, T::ConnectTip},
        {cmdOK_, T::NetworkOk, T::NetworkOkTip},
    };
    // Group boxes take the caption as their title; labels, radio buttons and push buttons take it
    // through their "text" property.
    for (const auto& c : captions) {
        if (auto* frame = qobject_cast<QGroupBox*>(c.control))
            frame->setTitle(text(c.caption));
        else
            c.control->setProperty("text", text(c.caption));
        if (c.tip) c.control->setToolTip(text(*c.tip));
    }
    // These copies come after the loop, which is what gives the labels their tips.
    txtRemName_->setToolTip(lblRemName_->toolTip());
    txtPort_->setToolTip(txtPortNmbr_->toolTip());
    txtChat_->setToolTip(lblStatus_->toolTip());
    showConnectButton();
}

void NetworkWindow::showConnectButton() {
    static constexpr WindowText kCaptions[] = {WindowText::Connect, WindowText::Listen,
                                               WindowText::Disconnect};
    // The array is indexed by the enum's value, so its order must follow ConnectButton's; before
    // attach, "Connect" shows.
    const ConnectButton shown = rmote_ ? rmote_->model.connectButton : ConnectButton::Connect;
    cmdConnect_->setText(words(kCaptions[static_cast<std::size_t>(shown)], language_));
}

void NetworkWindow::connectWidgets() {
    connect(optJoin_, &QRadioButton::clicked, this, [this] { rmote_->optJoin_Click(); });
    connect(optHost_, &QRadioButton::clicked, this, [this] { rmote_->optHost_Click(); });
    for (int i = 0; i < static_cast<int>(optRefresh_.size()); ++i)
        connect(optRefresh_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { rmote_->optRefresh_Click(i); });
    // Only the player's typing: the boxes set from the model say nothing back.
    connect(txtRemName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rmote_->txtRemName_Change(text.toStdString()); });
    connect(txtPort_, &QLineEdit::textEdited, this,
            [this](const QString& text) { rmote_->txtPort_Change(text.toStdString()); });
    connect(cmdConnect_, &QPushButton::clicked, this, [this] { rmote_->cmdConnect_Click(); });
    connect(Command1_, &QPushButton::clicked, this, [this] { rmote_->Command1_Click(); });
    // "&OK" is the cancel button: Esc and the button hide the window alone.
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::reject);
}

void NetworkWindow::attach(Rmote& rmote) {
    rmote_ = &rmote;
    // Nothing is filled in here; the widgets show the model at the next updateNetworkWindow.
    connectWidgets();
}

void NetworkWindow::showWindow() {
    // The guard holds while the window stays loaded, so hiding and showing again does not run
    // Form_Load a second time.
    if (!loaded_) {
        loaded_ = true;
        rmote_->Form_Load();
    }
    show();
    raise();
    activateWindow();
    // Showing the window again puts the newest history line in view.
    scrollHistoryDown();
}

bool NetworkWindow::unload() {
    const bool closed = rmote_->Form_QueryUnload();
    // When the player keeps the connections, loaded_ stays set, so the next showWindow does not
    // load again.
    if (closed) loaded_ = false;
    hide();
    return closed;
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
    // Kept connections or not, the window goes out of sight.
    static_cast<void>(unload());
    // The event is always accepted: the window closes whatever unload answers.
    event->accept();
}

// The box shows nothing of what is typed into it; the keys make a public line.
bool NetworkWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Backspace become '\r' and '\b'. Other keys count only when their first character
    // is code 32 or more, so Tab, Esc and Ctrl combinations are left out, and "é" is sent as its
    // two UTF-8 bytes.
    if (watched == txtChat_ && event->type() == QEvent::KeyPress && onHistoryKey) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            onHistoryKey('\r');
        else if (key->key() == Qt::Key_Backspace)
            onHistoryKey('\b');
        else if (!key->text().isEmpty() && key->text()[0] >= QChar(32))
            for (const char c : key->text().toStdString()) onHistoryKey(c); // the line is UTF-8
    }
    // The key still reaches the read-only box, which changes nothing.
    return QDialog::eventFilter(watched, event);
}

void NetworkWindow::unloadNetworkWindow() {
    // The network side closes the window here without being asked, so the next showWindow loads it
    // again.
    loaded_ = false;
    hide();
}

void NetworkWindow::enableBox(QLineEdit* box, bool on) {
    box->setEnabled(on);
    const QPalette& system = QApplication::palette();
    QPalette p = box->palette();
    // The base colour comes from the application palette, so a box switched back on regains the
    // normal colour.
    p.setColor(QPalette::Base, system.color(on ? QPalette::Base : QPalette::Button));
    box->setPalette(p);
}

void NetworkWindow::updateNetworkWindow() {
    // Before attach there is no model to show.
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
    if (txtRemName_->text().toStdString() != m.hostName) txtRemName_->setText(qs(m.hostName));
    if (txtPort_->text().toStdString() != m.portText) txtPort_->setText(qs(m.portText));
    // The host name can be typed only when joining, and only while the settings are enabled.
    enableBox(txtRemName_, m.settingsEnabled && !m.hostChosen);
    enableBox(txtPort_, m.settingsEnabled);
    showConnectButton();
    showHistory();
}

// Lines are only ever added at the end, so only the new ones are added to the
// box; a history begun afresh replaces it.
void NetworkWindow::showHistory() {
    const std::string& history = rmote_->model.history;
    if (history == shownHistory_) return;
    // For example, with "A\r\n" shown and a history of "A\r\nB\r\n", only "B\n" is appended; any
    // other change replaces the whole text.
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
    // The caret's move alone may not reach the very foot, so the scroll bar is set to its maximum
    // as well.
    bar->setValue(bar->maximum());
}

} // namespace tarkhal
