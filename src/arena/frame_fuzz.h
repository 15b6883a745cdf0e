// Random and mutated network frames thrown at a host and at a client, each a
// whole game joined over the in-memory network: whatever arrives, nothing
// breaks, nothing hangs, and every message a handler is given fits its layout.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarkhal {

struct FrameFuzzOptions {
    std::uint64_t seed = 1;
    long long frames = 10000; // in all, half to the host and half to the client
};

struct FrameFuzzReport {
    long long frames = 0;
    long long handled = 0;         // messages that passed every check and reached a handler
    long long relayed = 0;         // messages the host passed on to its other client
    long long connectionsLost = 0; // by a length outside the limits
    std::vector<std::string> faults;
};

FrameFuzzReport fuzzFrames(const FrameFuzzOptions& options, const std::string& worldFolder);

void printFrameFuzzReport(std::ostream& out, const FrameFuzzReport& report);

} // namespace tarkhal
