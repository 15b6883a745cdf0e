// A client that attacks the war it plays in, as a hostile program could with
// messages well-formed in every byte and sent past the pacing: floods of
// lines, pings and refresh requests; claims of armies that others hold or
// whose turn is under way, and give-backs of armies it does not hold; and
// states no war can reach, sent as refreshes and updates while it holds the
// turn. Every honest terminal must drop each one and play on alike.
#pragma once

#include "model/random.h"
#include "net/byte_buffer.h"
#include "net/message_codes.h"
#include "net/socket_port.h"
#include "war/game.h"

#include <cstdint>

namespace tarkhal {

class HostileActs {
  public:
    HostileActs(Game& game, SocketPort& port, std::uint64_t seed);

    // Called on every pass of the terminal's loop: does one thing every few
    // seconds of the clock, and now and then floods for longer than a host
    // allows; and sends one impossible state in each of its own turns.
    void act(double clockSeconds);

    [[nodiscard]] int acts() const { return acts_; }

  private:
    void flood(int messages);
    void claim();
    void impossibleState();
    void send(MessageCode code, std::uint8_t player, ByteBuffer message);
    // An army with no country dealt; 0 when all six are at war.
    [[nodiscard]] i16 armyNotAtWar() const;

    Game& game_;
    SocketPort& port_;
    Rng random_;
    double next_ = 0;
    double floodUntil_ = -1;
    bool struckThisTurn_ = false;
    bool floodedLong_ = false;
    int acts_ = 0;
};

} // namespace tarkhal
