// The socket port on TCP: a QTcpServer for the listening socket 0 of a host,
// QTcpSockets for the connection to the host and the accepted connections.
#pragma once

#include "net/socket_port.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

class QTcpSocket;

namespace tarkhal {

class TcpPort final : public SocketPort {
  public:
    // A host listens on listenAddress; tests keep to the loopback address.
    explicit TcpPort(const QHostAddress& listenAddress = QHostAddress::Any);
    ~TcpPort() override;
    TcpPort(const TcpPort&) = delete;
    TcpPort& operator=(const TcpPort&) = delete;

    void setEvents(SocketEvents* events) override { events_ = events; }
    [[nodiscard]] ListenResult listen(std::uint16_t port) override;
    [[nodiscard]] bool connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] bool accept(SocketNumber socket) override;
    void close(SocketNumber socket) override;
    [[nodiscard]] bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] SocketState state(SocketNumber socket) const override;
    [[nodiscard]] std::uint16_t localPort() const override;
    [[nodiscard]] std::string localHostName() const override;

  private:
    // One use of a socket number; `use` tells it from later uses of the number.
    struct Connection {
        QTcpSocket* socket = nullptr;
        std::uint64_t use = 0;
        bool stood = false; // it was connected once, so its loss is a close
    };
    struct Pending {
        SocketNumber socket;
        std::uint64_t use;
        std::function<void()> event;
    };
    // Counts the calls on the port in progress: an event raised inside one
    // waits for the event loop.
    struct InCall {
        explicit InCall(TcpPort& p) : port(p) { ++port.calls_; }
        ~InCall() { --port.calls_; }
        InCall(const InCall&) = delete;
        InCall& operator=(const InCall&) = delete;
        TcpPort& port;
    };

    void watch(SocketNumber n, QTcpSocket* socket);
    void readAll(SocketNumber n, std::uint64_t use);
    void lost(SocketNumber n, std::uint64_t use);
    void failed(SocketNumber n, std::uint64_t use, int number);
    // Stops watching the socket and lets it go once its last bytes are out.
    void drop(SocketNumber n);
    [[nodiscard]] std::uint64_t useOf(SocketNumber n) const;
    // Events keep their order: once one has to wait, the ones after it wait too.
    void report(SocketNumber n, std::uint64_t use, std::function<void()> event);
    void deliverWaiting();

    QObject owner_; // parent of the sockets and context of their signals
    QTcpServer server_;
    QHostAddress listenAddress_;
    SocketEvents* events_ = nullptr;
    std::map<SocketNumber, Connection> connections_;
    std::uint64_t listenUse_ = 0;
    std::uint64_t nextUse_ = 1;
    std::deque<Pending> waiting_;
    bool deliveryPosted_ = false;
    int calls_ = 0;
};

} // namespace tarkhal
