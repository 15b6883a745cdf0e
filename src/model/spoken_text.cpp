/*
 * Looks up the window text in the battlefield's current phrase language, then fills the given
 * values into it.
 */
#include "model/spoken_text.h"

namespace tarkhal {

std::string spokenText(const Battlefield& game, WindowText id,
                       std::initializer_list<std::string> values) {
    return fillText(windowText(id, game.phrases.language()), values);
}

} // namespace tarkhal
