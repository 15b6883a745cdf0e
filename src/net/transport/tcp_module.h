// What the TCP module offers the program: the sockets of a window terminal
// and this computer's addresses. The program finds `tarkhal_tcp_module` in
// the module only when a terminal first hosts, joins or asks for addresses.
#pragma once

#include "net/socket_port.h"

#include <memory>
#include <string>

namespace tarkhal {

// Where a host listens: on every address of the computer, or, in tests, on
// the loopback address alone.
enum class ListenOn { EveryAddress, Loopback };

struct TcpModule {
    std::unique_ptr<SocketPort> (*newPort)(ListenOn where);
    // This computer's name and its interfaces' addresses, one to a line.
    std::string (*localAddresses)();
};

} // namespace tarkhal

extern "C" {
using TarkhalTcpModuleEntry = const tarkhal::TcpModule* (*)();
}
