#include "net/transport/tcp_port.h"

#include <QSysInfo>
#include <QTcpSocket>

#include <utility>

namespace tarkhal {

TcpPort::TcpPort(const QHostAddress& listenAddress) : listenAddress_(listenAddress) {
    // Qt raises newConnection once for every connection it takes in.
    QObject::connect(&server_, &QTcpServer::newConnection, &owner_, [this] {
        report(kHostSocket, listenUse_, [this] {
            if (events_) events_->connectionRequest(kHostSocket);
        });
    });
}

TcpPort::~TcpPort() = default;

std::uint64_t TcpPort::useOf(SocketNumber n) const {
    if (n == kHostSocket && server_.isListening()) return listenUse_;
    const auto it = connections_.find(n);
    return it == connections_.end() ? 0 : it->second.use;
}

void TcpPort::report(SocketNumber n, std::uint64_t use, std::function<void()> event) {
    if (calls_ == 0 && waiting_.empty()) {
        // An event just before may have closed the socket.
        if (useOf(n) == use) event();
        return;
    }
    waiting_.push_back(Pending{n, use, std::move(event)});
    if (deliveryPosted_) return;
    deliveryPosted_ = true;
    QMetaObject::invokeMethod(
        &owner_, [this] { deliverWaiting(); }, Qt::QueuedConnection);
}

// An event may let events run and so come back here: each is taken off the
// queue before it runs.
void TcpPort::deliverWaiting() {
    deliveryPosted_ = false;
    while (!waiting_.empty()) {
        Pending next = std::move(waiting_.front());
        waiting_.pop_front();
        // Nothing comes for a socket closed, or used again, since.
        if (useOf(next.socket) == next.use) next.event();
    }
}

void TcpPort::watch(SocketNumber n, QTcpSocket* socket) {
    const std::uint64_t use = nextUse_++;
    connections_[n] = Connection{socket, use, socket->state() == QAbstractSocket::ConnectedState};
    QObject::connect(socket, &QTcpSocket::connected, &owner_, [this, n, use] {
        connections_.at(n).stood = true;
        report(n, use, [this, n] {
            if (events_) events_->connected(n);
        });
    });
    QObject::connect(socket, &QTcpSocket::readyRead, &owner_, [this, n, use] { readAll(n, use); });
    QObject::connect(socket, &QTcpSocket::disconnected, &owner_, [this, n, use] { lost(n, use); });
    QObject::connect(
        socket, &QTcpSocket::errorOccurred, &owner_,
        [this, n, use](QAbstractSocket::SocketError e) { failed(n, use, static_cast<int>(e)); });
}

// Qt does not raise readyRead again for bytes that come while its handlers
// run, and ours let events run: so read until nothing is left.
void TcpPort::readAll(SocketNumber n, std::uint64_t use) {
    while (useOf(n) == use) {
        QTcpSocket* socket = connections_.at(n).socket;
        if (socket->bytesAvailable() <= 0) return;
        const QByteArray bytes = socket->readAll();
        report(n, use, [this, n, bytes] {
            if (!events_) return;
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
            events_->dataArrived(n, std::span(data, static_cast<std::size_t>(bytes.size())));
        });
    }
}

void TcpPort::lost(SocketNumber n, std::uint64_t use) {
    readAll(n, use); // what came before the close still counts
    report(n, use, [this, n] {
        drop(n);
        if (events_) events_->closed(n);
    });
}

void TcpPort::failed(SocketNumber n, std::uint64_t use, int number) {
    // The other side closing is told by closed() alone.
    if (number == QAbstractSocket::RemoteHostClosedError) return;
    const Connection& c = connections_.at(n);
    const std::string description = c.socket->errorString().toStdString();
    // A socket the error left unconnected is Closed by the time the error is
    // heard; one whose connection had stood is closed() after it.
    const bool gone = c.socket->state() == QAbstractSocket::UnconnectedState;
    const bool stood = c.stood;
    report(n, use, [this, n, number, description, gone, stood] {
        if (gone) drop(n);
        if (events_) events_->error(n, number, description);
        if (gone && stood && events_ && useOf(n) == 0) events_->closed(n);
    });
}

void TcpPort::drop(SocketNumber n) {
    const auto it = connections_.find(n);
    if (it == connections_.end()) return;
    QTcpSocket* socket = it->second.socket;
    connections_.erase(it);
    QObject::disconnect(socket, nullptr, &owner_, nullptr);
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // The bytes still being written leave before the socket goes.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}

ListenResult TcpPort::listen(std::uint16_t port) {
    InCall call(*this);
    if (state(kHostSocket) != SocketState::Closed) return ListenResult::Failed;
    drop(kHostSocket);
    if (!server_.listen(listenAddress_, port)) {
        switch (server_.serverError()) {
        case QAbstractSocket::SocketAccessError:
            return ListenResult::NoPermission;
        case QAbstractSocket::AddressInUseError:
            return ListenResult::PortInUse;
        default:
            return ListenResult::Failed;
        }
    }
    listenUse_ = nextUse_++;
    return ListenResult::Listening;
}

bool TcpPort::connectTo(const std::string& host, std::uint16_t port) {
    InCall call(*this);
    if (host.empty() || state(kHostSocket) != SocketState::Closed) return false;
    drop(kHostSocket);
    auto* socket = new QTcpSocket(&owner_);
    watch(kHostSocket, socket);
    // A numeric address may connect, or fail, before this returns; the port
    // holds those events for the event loop.
    socket->connectToHost(QString::fromStdString(host), port);
    return true;
}

bool TcpPort::accept(SocketNumber n) {
    InCall call(*this);
    if (n < 1 || state(n) != SocketState::Closed || !server_.isListening() ||
        !server_.hasPendingConnections())
        return false;
    drop(n);
    QTcpSocket* socket = server_.nextPendingConnection();
    if (socket == nullptr) return false;
    socket->setParent(&owner_);
    watch(n, socket);
    // Bytes, or a close, that came while the request waited raised no event here.
    const std::uint64_t use = connections_.at(n).use;
    readAll(n, use);
    if (socket->state() != QAbstractSocket::ConnectedState) lost(n, use);
    return true;
}

void TcpPort::close(SocketNumber n) {
    InCall call(*this);
    if (n == kHostSocket && server_.isListening()) server_.close(); // drops the waiting requests
    drop(n);
}

bool TcpPort::send(SocketNumber n, std::span<const std::uint8_t> bytes) {
    InCall call(*this);
    if (state(n) != SocketState::Connected) return false;
    const auto size = static_cast<qint64>(bytes.size());
    return connections_.at(n).socket->write(reinterpret_cast<const char*>(bytes.data()), size) ==
           size;
}

SocketState TcpPort::state(SocketNumber n) const {
    if (n == kHostSocket && server_.isListening()) return SocketState::Listening;
    const auto it = connections_.find(n);
    if (it == connections_.end()) return SocketState::Closed;
    switch (it->second.socket->state()) {
    case QAbstractSocket::HostLookupState:
    case QAbstractSocket::ConnectingState:
        return SocketState::Connecting;
    case QAbstractSocket::ConnectedState:
        return SocketState::Connected;
    default:
        return SocketState::Closed;
    }
}

std::uint16_t TcpPort::localPort() const {
    return server_.isListening() ? server_.serverPort() : std::uint16_t{0};
}

std::string TcpPort::localHostName() const {
    return QSysInfo::machineHostName().toStdString();
}

} // namespace tarkhal
