// The window terminal's sockets: the TCP module is loaded the first time the
// terminal hosts, joins or shows its addresses. Until then every socket is
// Closed, and this computer's name is known without the module.
#pragma once

#include "net/socket_port.h"
#include "net/transport/tcp_module.h"

#include <QString>

#include <functional>
#include <memory>

namespace tarkhal {

class TcpOnDemand final : public SocketPort {
  public:
    explicit TcpOnDemand(ListenOn where) : where_(where) {}

    // Told why, when the module cannot be loaded; the call that wanted it
    // then fails as a socket that cannot start.
    std::function<void(const QString& message)> onMissing;

    // This computer's name and addresses; empty without the module.
    [[nodiscard]] std::string localAddresses();

    void setEvents(SocketEvents* events) override;
    [[nodiscard]] ListenResult listen(std::uint16_t port) override;
    [[nodiscard]] bool connectTo(const std::string& host, std::uint16_t port) override;
    [[nodiscard]] bool accept(SocketNumber socket) override;
    void close(SocketNumber socket) override;
    [[nodiscard]] bool send(SocketNumber socket, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] SocketState state(SocketNumber socket) const override;
    [[nodiscard]] std::uint16_t localPort() const override;
    [[nodiscard]] std::string localHostName() const override;

  private:
    const TcpModule* module();
    // The sockets, made on first use; nullptr without the module.
    SocketPort* sockets();

    ListenOn where_;
    const TcpModule* module_ = nullptr;
    std::unique_ptr<SocketPort> port_;
    SocketEvents* events_ = nullptr;
};

} // namespace tarkhal
