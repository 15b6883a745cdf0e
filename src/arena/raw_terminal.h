// A connection driven message by message, as a program other than the game
// might drive it: it keeps what arrives and sends whatever it is told to,
// paced by nobody. The tests and the benchmark of what one terminal can cost
// the others are made with it.
#pragma once

#include "net/byte_buffer.h"
#include "net/frame_reader.h"
#include "net/message_codes.h"
#include "net/socket_port.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarkhal {

class MemoryNetwork;

// Frames the message behind its length and hands it to the port at once,
// past any pacing, with `code` in byte 0 and `player` in byte 1. False when
// the port would not take it.
bool sendUnpaced(SocketPort& port, SocketNumber socket, MessageCode code, std::uint8_t player,
                 ByteBuffer message);

struct RawTerminal final : SocketEvents {
    // `now` gives the time in milliseconds that a closing is noted at.
    RawTerminal(MemoryNetwork& net, const std::string& name, std::function<long long()> now);
    // The network tells it of what arrives for as long as the network lives:
    // keep it until no more is delivered.
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    SocketPort& port;
    std::function<long long()> now;
    FrameReader reader;
    std::vector<ByteBuffer> got;
    long long closedAt = -1;

    void connectionRequest(SocketNumber) override {}
    void connected(SocketNumber) override {}
    void dataArrived(SocketNumber, std::span<const std::uint8_t> bytes) override;
    void closed(SocketNumber) override { closedAt = now(); }
    void error(SocketNumber, std::int32_t, const std::string&) override {}

    // Its terminal number, once the host has given it; 0 before.
    [[nodiscard]] std::uint8_t number() const;
    [[nodiscard]] int count(MessageCode code) const;
    // False when the port would not take the bytes.
    bool sendBytes(std::span<const std::uint8_t> bytes);
    // To the host, unpaced.
    bool send(MessageCode code, std::uint8_t player, ByteBuffer message) {
        return sendUnpaced(port, 0, code, player, std::move(message));
    }
    // A public line in its own name.
    bool sendLine();
    bool sendPing();
    bool sendRefreshRequest();
    bool sendSetupRequest();
};

} // namespace tarkhal
