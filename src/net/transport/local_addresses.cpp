#include "net/transport/local_addresses.h"

#include <ifaddrs.h>
#include <netdb.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarkhal {

namespace {

// An interface's address as the system writes it; empty for anything but IPv4 and IPv6.
std::string numeric(const sockaddr* address) {
    if (!address || (address->sa_family != AF_INET && address->sa_family != AF_INET6)) return {};
    const socklen_t size =
        address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    char text[NI_MAXHOST] = {};
    if (getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return {};
    return text;
}

} // namespace

std::string localAddresses(const std::string& hostName) {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return {};
    // The system lists the addresses family by family; they are shown
    // interface by interface, in the order the interfaces first come.
    std::vector<std::pair<std::string, std::vector<std::string>>> interfaces;
    for (const ifaddrs* i = all; i; i = i->ifa_next) {
        auto it = std::find_if(interfaces.begin(), interfaces.end(),
                               [&](const auto& known) { return known.first == i->ifa_name; });
        if (it == interfaces.end()) it = interfaces.insert(interfaces.end(), {i->ifa_name, {}});
        if (std::string address = numeric(i->ifa_addr); !address.empty())
            it->second.push_back(std::move(address));
    }
    freeifaddrs(all);
    std::string lines;
    for (const auto& [name, addresses] : interfaces)
        for (const std::string& address : addresses) lines += "\n" + name + ": " + address;
    return lines.empty() ? std::string{} : "Host name: " + hostName + lines;
}

} // namespace tarkhal
