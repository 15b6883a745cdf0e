/*
 * Fetches a window text in the game's phrase language and fills in the given values.
 */
#include "net/net_texts.h"

namespace tarkhal {

std::string netText(const Battlefield& game, WindowText id,
                    std::initializer_list<std::string> values) {
    return fillText(windowText(id, game.phrases.language()), values);
}

} // namespace tarkhal
