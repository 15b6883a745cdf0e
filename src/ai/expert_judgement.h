// How the expert player judges a board at the end of a play-out: a won war
// is 1, a lost one 0, anything else the army's share of the strength on the
// board (units, reinforcements to come and cards in hand).
#pragma once

#include "model/game_state.h"

namespace tarkhal {

class Battlefield;

double judgeBoard(const Battlefield& war, i16 army);

} // namespace tarkhal
