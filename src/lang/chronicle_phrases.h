// The texts of the war chronicle, the odds, the luck ledger and the charts of
// the war, in English and Italian. They are a table of their own beside the
// numbered phrase table, whose numbers stay as the game has them. Templates
// take their values at {1}, {2}, ...
#pragma once

#include "lang/fill_text.h"

#include <string>

namespace tarkhal {

enum class ChronicleText {
    Turn,
    PlacedOne,
    Placed,
    Battle,
    ConquestOne,
    Conquest,
    WipedOut,
    CardEarned,
    CardsTraded,
    CardsCaptured,
    MovedOne,
    Moved,
    MissionDone,
    Victory,
    TurnRestarted,
    TakenBack,
    UnitsSeen,
    Odds,
    OddsBeyondTable,
    Luck,
    LuckOne,
    Lucky,
    Unlucky,
    AsExpected,
    ChronicleTitle,
    ChartsTitle,
    ChronicleMenu,
    ChartsMenu,
    Countries,
    Units,
    Cards,
    SavePicture,
    Copy,
    ChartsOffer,
    SaveFailed,
    Count
};

// The text in the language (0 English, 1 Italian; any other gives English).
const char* chronicleText(ChronicleText id, int language);

// The value with `places` decimals: a decimal comma in Italian, a point in English.
std::string decimalText(double value, int places, int language);

} // namespace tarkhal
