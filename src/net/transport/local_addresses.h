// This computer's name and the addresses of its network interfaces, as the
// network window's information shows them.
#pragma once

#include <string>

namespace tarkhal {

// One interface address to a line after `hostName`; empty when the computer
// has no address at all.
std::string localAddresses(const std::string& hostName);

} // namespace tarkhal
