#include "arena/raw_terminal.h"

#include "net/memory_network.h"
#include "net/text_message.h"

#include <algorithm>
#include <utility>

namespace tarkhal {

RawTerminal::RawTerminal(MemoryNetwork& net, const std::string& name,
                         std::function<long long()> clock)
    : port(net.addTerminal(name)), now(std::move(clock)) {
    port.setEvents(this);
}

void RawTerminal::dataArrived(SocketNumber, std::span<const std::uint8_t> bytes) {
    reader.feed(bytes);
    while (std::optional<ByteBuffer> m = reader.next()) got.push_back(std::move(*m));
}

std::uint8_t RawTerminal::number() const {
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

bool RawTerminal::send(MessageCode code, ByteBuffer message) {
    if (message.size() < 2) message.resize(2);
    message[0] = byteOf(code);
    const std::optional<ByteBuffer> framed = frameMessage(message);
    return framed && sendBytes(*framed);
}

bool RawTerminal::sendLine() {
    ByteBuffer m = textMessage("hello\r\n");
    m[1] = number();
    return send(MessageCode::publicMessage, std::move(m));
}

bool RawTerminal::sendPing() {
    return send(MessageCode::kickTheDog, ByteBuffer{0, 0, 0});
}

bool RawTerminal::sendRefreshRequest() {
    return send(MessageCode::requestRefresh, ByteBuffer{0, 0, 0});
}

bool RawTerminal::sendSetupRequest() {
    return send(MessageCode::setupRequest, ByteBuffer{0, 0});
}

} // namespace tarkhal
