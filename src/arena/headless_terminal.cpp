/*
 * Drives a whole networked game with no window from a poll-based socket port, pacing the game's
 * virtual clock against the steady wall clock multiplied by a time scale. Each call to runOnce
 * first brings the clock up to the scaled wall time. It then either fires one due timer or pumps
 * the sockets, waiting no longer than the time left until the next timer. flush repeats runOnce
 * while anything is still being sent, and reportHistory streams out the network history lines not
 * yet written.
 */
#include "arena/headless_terminal.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <thread>

namespace tarkhal {

namespace {
// Timers fired one after the other before the sockets are looked at again.
constexpr int kTicksBetweenLooks = 16;
} // namespace

HeadlessTerminal::HeadlessTerminal(std::uint64_t seed, const std::string& worldFolder,
                                   double timeScale)
    : terminal(port, seed, worldFolder), scale_(timeScale) {
    // Every line goes to the history: nobody is there to close message boxes.
    terminal.window.visible = true;
    // Turns clock seconds into a wall moment measured from the terminal's start: with scale 10, a
    // wait for clock second 30 sleeps until 3 wall seconds after start.
    terminal.table.clock.setWaiter([this](double seconds) {
        const auto until = start_ + std::chrono::duration<double>(seconds / scale_);
        std::this_thread::sleep_until(
            std::chrono::time_point_cast<std::chrono::steady_clock::duration>(until));
    });
}

double HeadlessTerminal::wallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double HeadlessTerminal::clockSeconds() const {
    return terminal.table.clock.monotonicSeconds();
}

void HeadlessTerminal::runOnce(int maxWaitMs) {
    VirtualClock& clock = terminal.table.clock;
    // Catches the clock up to the scaled wall time before any timer is looked at, so timers fall
    // due at the pace the scale sets.
    clock.waitUntil(wallSeconds() * scale_);
    const auto due = clock.nextDue();
    const bool timerDue = due && *due <= clock.nowMs();
    // Timers that are always due must not keep the sockets waiting.
    if (timerDue && ticksSinceLook_ < kTicksBetweenLooks) {
        ++ticksSinceLook_;
        clock.step();
        return;
    }
    ticksSinceLook_ = 0;
    int wait = maxWaitMs;
    if (due) {
        // Converts the clock milliseconds left until the next timer into wall milliseconds and
        // rounds up: 125 ms due at scale 4 gives 31.25, so 32, then clamped to 0..maxWaitMs.
        const double ms = static_cast<double>(*due - clock.nowMs()) / scale_;
        wait = std::clamp(static_cast<int>(std::ceil(ms)), 0, maxWaitMs);
    }
    port.pump(wait);
}

void HeadlessTerminal::flush(double seconds) {
    const double until = wallSeconds() + seconds;
    while ((port.sending() || terminal.rmote.sending()) && wallSeconds() < until) runOnce(10);
}

void HeadlessTerminal::reportHistory(std::ostream& out) {
    const RmoteModel& m = terminal.rmote.model;
    const std::size_t total = m.historyDropped + m.history.size();
    if (total < historyShown_) historyShown_ = 0; // the history began again
    // The history has had characters trimmed from its front; this gives the offset of the first
    // unwritten character in what remains. With 100 dropped, 50 kept and 120 shown, writing starts
    // at 20; text that was dropped before it was shown is skipped.
    const std::size_t from = std::max(historyShown_, m.historyDropped) - m.historyDropped;
    for (std::size_t at = from; at < m.history.size();) {
        std::size_t end = m.history.find('\n', at);
        if (end == std::string::npos) end = m.history.size();
        std::string line = m.history.substr(at, end - at);
        // Removes the carriage return of CRLF lines; empty lines are not written.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out << "network: " << line << "\n";
        at = end + 1;
    }
    historyShown_ = total;
    out.flush();
}

} // namespace tarkhal
