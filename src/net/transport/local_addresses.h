// This computer's name and the addresses of its network interfaces, as the
// network window's information shows them.
#pragma once

#include <string>

namespace tarkhal {

// One interface address to a line after the host name; empty when the
// computer has no address at all.
std::string localAddresses();

} // namespace tarkhal
