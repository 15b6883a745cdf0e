// The window's sockets: the poll-based port of the headless terminals, driven
// by Qt's socket notifiers on the descriptors it asks to have watched, so
// that the window plays on the sockets the network soak tests. Its events come
// from the event loop, one per pass.
#pragma once

#include "net/poll_port.h"

#include <QObject>

#include <map>

class QSocketNotifier;

namespace tarkhal {

// It hears the port's events first, so that the notifiers follow what an
// event closed before anything else, even a nested event loop, runs.
class NotifiedPort final : public SocketPort, private SocketEvents {
  public:
    explicit NotifiedPort(ListenOn where = ListenOn::EveryAddress);
    ~NotifiedPort() override;
    NotifiedPort(const NotifiedPort&) = delete;
    NotifiedPort& operator=(const NotifiedPort&) = delete;

    void setEvents(SocketEvents* events) override;
    [[nodiscard]] ListenResult listen(std::uint16_t port) override;
    [[nodiscard]] bool connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] bool accept(SocketNumber socket) override;
    void close(SocketNumber socket) override;
    [[nodiscard]] bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] SocketState state(SocketNumber socket) const override;
    [[nodiscard]] std::uint16_t localPort() const override { return port_.localPort(); }
    [[nodiscard]] std::string localHostName() const override { return port_.localHostName(); }

  private:
    struct Notifiers {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    // After anything that may change what the port watches or has to raise:
    // notifiers for the descriptors it watches now, and a pass of the event
    // loop asked for if an event waits.
    void follow();
    void ready(int fd, short what);
    void raiseNext();
    QSocketNotifier* notifier(int fd, short what);

    void connectionRequest(SocketNumber socket) override;
    void connected(SocketNumber socket) override;
    void dataArrived(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    void closed(SocketNumber socket) override;
    void error(SocketNumber socket, std::int32_t number, const std::string& description) override;

    PollPort port_;
    SocketEvents* events_ = nullptr;
    QObject owner_; // parent of the notifiers, gone before the port's descriptors
    std::map<int, Notifiers> notifiers_;
    bool raisePosted_ = false;
};

} // namespace tarkhal
