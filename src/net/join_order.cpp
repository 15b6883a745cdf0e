/*
 * Chains the join through three handlers. On the terminal number, the receiver records it and asks
 * kHostSocket for the setup screen. The request is answered to the socket it came from, and the
 * screen is unpacked on arrival.
 */
#include "net/join_order.h"

#include "setup/setup_packet.h"

namespace tarkhal {

void handleJoinOrder(Rmote& rmote, Battlefield& game) {
    rmote.setHandler(
        MessageCode::terminalNumber, [&rmote, &game](SocketNumber, const ByteBuffer& message) {
            rmote.addHistoryLine(WindowText::YouAreTerminal, {std::to_string(message[1])});
            game.seat.myTerminal = message[1];
            ByteBuffer request{0, 0};
            rmote.XmitBytes(kHostSocket, byteOf(MessageCode::setupRequest), 0, request);
            return true;
        });
    rmote.setHandler(MessageCode::setupRequest,
                     [&rmote, &game](SocketNumber sender, const ByteBuffer&) {
                         ByteBuffer screen = packSetupScreen(game);
                         // The refresh rate is stamped into the packed screen before sending, and
                         // read back only after a successful unpack; a failed unpack returns
                         // false.
                         rmote.stampRefreshRate(screen);
                         rmote.XmitBytes(sender, byteOf(MessageCode::setupScreen), 0, screen);
                         return true;
                     });
    rmote.setHandler(MessageCode::setupScreen,
                     [&rmote, &game](SocketNumber, const ByteBuffer& message) {
                         if (!unpackSetupScreen(game, message)) return false;
                         rmote.takeRefreshRate(message);
                         return true;
                     });
}

} // namespace tarkhal
