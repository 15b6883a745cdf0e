/*
 * Exports the module entry point: one static table with the TCP port factory and address lister.
 */
#include "net/transport/tcp_module.h"

#include "net/transport/local_addresses.h"
#include "net/transport/tcp_port.h"

namespace {

// Only Loopback restricts listening to localhost.
std::unique_ptr<tarkhal::SocketPort> newPort(tarkhal::ListenOn where) {
    return std::make_unique<tarkhal::TcpPort>(
        where == tarkhal::ListenOn::Loopback ? QHostAddress::LocalHost : QHostAddress::Any);
}

} // namespace

extern "C" Q_DECL_EXPORT const tarkhal::TcpModule* tarkhal_tcp_module() {
    static const tarkhal::TcpModule module{newPort, tarkhal::localAddresses};
    return &module;
}
