// The chronicle, the odds of the attack being set up and the luck ledger as
// lines of text in the language of the phrase table.
#pragma once

#include "lang/phrases.h"
#include "model/chronicle.h"
#include "model/game_state.h"

#include <string>
#include <vector>

namespace tarkhal {

std::string chronicleLine(const ChronicleEntry& e, const GameState& s, const PhraseTable& phrases);
std::vector<std::string> chronicleLines(const Chronicle& chronicle, const GameState& s,
                                        const PhraseTable& phrases);

// While an attack is set up (a defender chosen, units picked up): the chance
// that throwing to the end conquers it and the expected losses. Empty otherwise.
std::string oddsLine(const GameState& s, const PhraseTable& phrases);

// One line per army that has thrown or been thrown against.
std::vector<std::string> luckLines(const Chronicle& chronicle, const GameState& s,
                                   const PhraseTable& phrases);

} // namespace tarkhal
