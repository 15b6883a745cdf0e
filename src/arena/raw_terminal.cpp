/*
 * Lets a test act as a bare terminal on the in-memory network. Everything arriving is split into
 * messages and kept in order, and the send helpers frame messages straight to socket 0 with no
 * pacing.
 */
#include "arena/raw_terminal.h"

#include "net/memory_network.h"
#include "net/text_message.h"

#include <algorithm>
#include <utility>

namespace tarkhal {

bool sendUnpaced(SocketPort& port, SocketNumber socket, MessageCode code, std::uint8_t player,
                 ByteBuffer message) {
    // Bytes 0 and 1 must exist to carry the code and the player, so shorter messages are padded
    // with zeros.
    if (message.size() < 2) message.resize(2);
    message[0] = byteOf(code);
    message[1] = player;
    const std::optional<ByteBuffer> framed = frameMessage(message);
    return framed && port.send(socket, *framed);
}

RawTerminal::RawTerminal(MemoryNetwork& net, const std::string& name,
                         std::function<long long()> clock)
    : port(net.addTerminal(name)), now(std::move(clock)) {
    port.setEvents(this);
}

void RawTerminal::dataArrived(SocketNumber, std::span<const std::uint8_t> bytes) {
    // Bytes of a message not yet complete stay in the reader until later data finishes it.
    reader.feed(bytes);
    while (std::optional<ByteBuffer> m = reader.next()) got.push_back(std::move(*m));
}

std::uint8_t RawTerminal::number() const {
    // The first terminalNumber message kept decides; later ones are not looked at.
    for (const ByteBuffer& m : got)
        if (m[0] == byteOf(MessageCode::terminalNumber)) return m[1];
    return 0;
}

int RawTerminal::count(MessageCode code) const {
    return static_cast<int>(std::count_if(
        got.begin(), got.end(), [code](const ByteBuffer& m) { return m[0] == byteOf(code); }));
}

bool RawTerminal::sendBytes(std::span<const std::uint8_t> bytes) {
    return port.send(0, bytes);
}

bool RawTerminal::sendLine() {
    return send(MessageCode::publicMessage, number(), textMessage("hello\r\n"));
}

bool RawTerminal::sendPing() {
    return send(MessageCode::kickTheDog, 0, ByteBuffer{0, 0, 0});
}

bool RawTerminal::sendRefreshRequest() {
    return send(MessageCode::requestRefresh, 0, ByteBuffer{0, 0, 0});
}

bool RawTerminal::sendSetupRequest() {
    return send(MessageCode::setupRequest, 0, ByteBuffer{0, 0});
}

} // namespace tarkhal
