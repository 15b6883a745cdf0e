// What one terminal may send of the messages anybody can send at any time:
// public and private lines and pings. A burst passes; past it, lines pass at a
// steady rate the host chooses, and the rest are dropped. A terminal that
// keeps being dropped for kFloodSeconds is to be disconnected.
#pragma once

#include <cstddef>

namespace tarkhal {

class FloodGuard {
  public:
    // A pasted screenful of lines passes whole.
    static constexpr double kBurstMessages = 40;
    static constexpr double kBurstBytes = 65536;
    static constexpr double kBytesPerSecond = 65536;
    static constexpr double kFloodSeconds = 10;

    enum class Verdict {
        Pass,
        Drop,
        DropAndTell, // the first drop in a second: worth a line in the history
        Disconnect,
    };

    // A message of `bytes` at `now`, with lines let through at `perSecond`
    // after the burst.
    [[nodiscard]] Verdict admit(double now, std::size_t bytes, double perSecond);

  private:
    double messages_ = kBurstMessages;
    double bytes_ = kBurstBytes;
    double at_ = 0;
    // The first and the last drop of the present run of drops; negative when
    // there is none.
    double floodSince_ = -1;
    double lastDrop_ = -1;
    double lastTold_ = -1;
};

} // namespace tarkhal
