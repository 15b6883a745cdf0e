// A whole game on real TCP sockets and on the wall clock, without a window:
// the arena's network host and clients. Its clock may run faster than the
// wall clock, timers, pacing and watchdog alike, so that soaks of many
// network wars take minutes rather than hours.
#pragma once

#include "arena/network_table.h"
#include "net/poll_port.h"

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace tarkhal {

struct HeadlessTerminal {
    HeadlessTerminal(std::uint64_t seed, const std::string& worldFolder, double timeScale);
    HeadlessTerminal(const HeadlessTerminal&) = delete;
    HeadlessTerminal& operator=(const HeadlessTerminal&) = delete;

    Game& game() { return terminal.game(); }
    // Does one thing: fires the timer that is due or raises the socket event
    // that came, waiting at most `maxWaitMs` of wall time for either.
    void runOnce(int maxWaitMs);
    // Runs until nothing waits to be sent or the wall seconds have passed.
    void flush(double wallSeconds);
    // Wall seconds since the terminal began.
    [[nodiscard]] double wallSeconds() const;
    // Seconds of this terminal's own clock.
    [[nodiscard]] double clockSeconds() const;
    // Writes the lines the network history gained since the last call.
    void reportHistory(std::ostream& out);

    PollPort port;
    NetworkTerminal terminal;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double scale_;
    std::size_t historyShown_ = 0;
    int ticksSinceLook_ = 0;
};

} // namespace tarkhal
