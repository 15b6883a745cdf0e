/*
 * Stands in for a socket port whose TCP module is loaded only when first needed. module() looks up
 * the entry point and keeps the module it returns; sockets() then makes the real port and hands it
 * the events object remembered by setEvents. Listen, connectTo and localAddresses may trigger the
 * load; accept, close, send, state and localPort only forward to a port that already exists, and
 * otherwise report failure, Closed or 0.
 */
#include "ui/tcp_on_demand.h"

#include "ui/module_loader.h"

#include <QSysInfo>

namespace tarkhal {

const TcpModule* TcpOnDemand::module() {
    // After a failed load module_ stays null, so every later call tries the load again and reports
    // it through onMissing again.
    if (module_) return module_;
    QString error;
    const auto entry = reinterpret_cast<TarkhalTcpModuleEntry>(
        moduleEntry("tarkhal_tcp", "tarkhal_tcp_module", error));
    if (entry)
        module_ = entry();
    else if (onMissing)
        onMissing(moduleMissingText(QStringLiteral("The network part of Tarkhal"), error));
    return module_;
}

SocketPort* TcpOnDemand::sockets() {
    if (!port_ && module()) {
        port_ = module_->newPort(where_);
        // Events set before the port existed are applied here, so setEvents may be called in
        // either order relative to the first listen or connect.
        port_->setEvents(events_);
    }
    return port_.get();
}

std::string TcpOnDemand::localAddresses() {
    return module() ? module_->localAddresses() : std::string{};
}

void TcpOnDemand::setEvents(SocketEvents* events) {
    events_ = events;
    if (port_) port_->setEvents(events);
}

ListenResult TcpOnDemand::listen(std::uint16_t port) {
    SocketPort* p = sockets();
    return p ? p->listen(port) : ListenResult::Failed;
}

bool TcpOnDemand::connectTo(const std::string& host, std::uint16_t port) {
    SocketPort* p = sockets();
    return p && p->connectTo(host, port);
}

// Before the first host or join nothing is open, so there is nothing to load.
bool TcpOnDemand::accept(SocketNumber socket) {
    return port_ && port_->accept(socket);
}

void TcpOnDemand::close(SocketNumber socket) {
    if (port_) port_->close(socket);
}

bool TcpOnDemand::send(SocketNumber socket, std::span<const std::uint8_t> bytes) {
    return port_ && port_->send(socket, bytes);
}

SocketState TcpOnDemand::state(SocketNumber socket) const {
    return port_ ? port_->state(socket) : SocketState::Closed;
}

std::uint16_t TcpOnDemand::localPort() const {
    return port_ ? port_->localPort() : 0;
}

// The host name comes from Qt and so needs no module.
std::string TcpOnDemand::localHostName() const {
    return QSysInfo::machineHostName().toStdString();
}

} // namespace tarkhal
