/*
 * Builds a war on silent ports with dice of its own; copy() reseeds those dice and takes the war's
 * state and the computer players' memory.
 */
#include "ai/quiet_war.h"

namespace tarkhal {

QuietWar::QuietWar(const Battlefield& war)
    : war_(Ports{random_, clock_, clock_, settings_, dialogs_, events_, view_}) {
    war_.setup = war.setup;
    war_.phrases = war.phrases;
    war_.hooks.add(hooks_);
}

void QuietWar::copy(const Battlefield& war, const ComputerPlayers& ai, std::uint64_t seed) {
    random_.seed(seed);
    war_.state = war.state;
    war_.eventLog = {};
    war_.chronicle = {};
    ai_ = ai;
}

} // namespace tarkhal
