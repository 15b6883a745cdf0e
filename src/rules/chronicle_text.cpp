/*
 * Turns chronicle entries, the odds of the attack being set up and the luck ledger into lines of
 * text. Each line takes its template from chronicleText in the phrase table's language. fillText
 * fills the template's fields in the order given, so each kind of entry supplies its own list of
 * names and numbers. Army and country names come from the current GameState, not from the entry.
 */
#include "rules/chronicle_text.h"

#include "lang/chronicle_phrases.h"
#include "model/world.h"
#include "rules/board.h"
#include "rules/luck_ledger.h"
#include "rules/odds.h"

namespace tarkhal {

namespace {

std::string armyName(const GameState& s, i16 army) {
    // An army number outside the armies gives an empty name rather than a lookup.
    return isArmy(army) ? trimmedName(s.players[ix(army)].name) : std::string{};
}

// The thrown dice first..last as "6 4 2", highest first as the panel shows them.
std::string faces(const ChronicleEntry& e, std::size_t first, std::size_t last) {
    std::string out;
    for (std::size_t i = first; i <= last; ++i) {
        // A zero is a die that was not thrown and is left out; for example, dice 6,0,3 give "6 3".
        if (e.dice[i] == 0) continue;
        if (!out.empty()) out += ' ';
        out += std::to_string(e.dice[i]);
    }
    return out;
}

} // namespace

std::string chronicleLine(const ChronicleEntry& e, const GameState& s, const PhraseTable& phrases) {
    const int lang = phrases.language();
    auto text = [lang](ChronicleText id) { return chronicleText(id, lang); };
    using T = ChronicleText;
    const std::string army = armyName(s, e.army), other = armyName(s, e.other);
    const std::string country = countryName(s, e.country), from = countryName(s, e.from);
    const std::string units = std::to_string(e.units);
    std::string line;
    switch (e.kind) {
    case ChronicleEntry::Turn:
        // Turn puts units before army, unlike the other kinds.
        line = fillText(text(T::Turn), {units, army});
        break;
    case ChronicleEntry::Placed:
        // One unit takes its own phrase, which has no units field.
        line = e.units == 1 ? fillText(text(T::PlacedOne), {army, country})
                            : fillText(text(T::Placed), {army, units, country});
        break;
    case ChronicleEntry::Battle:
        line = fillText(text(T::Battle),
                        {army, country, other, from, faces(e, 1, 3), faces(e, 4, 5),
                         std::to_string(e.attackerLoss), std::to_string(e.defenderLoss)});
        break;
    case ChronicleEntry::Conquest:
        line = e.units == 1 ? fillText(text(T::ConquestOne), {army, country, other})
                            : fillText(text(T::Conquest), {army, country, other, units});
        break;
    case ChronicleEntry::WipedOut:
        line = fillText(text(T::WipedOut), {army, other});
        break;
    case ChronicleEntry::CardEarned:
        line = fillText(text(T::CardEarned), {army});
        break;
    case ChronicleEntry::CardsTraded:
        line = fillText(text(T::CardsTraded), {army, units});
        break;
    case ChronicleEntry::CardsCaptured:
        line = fillText(text(T::CardsCaptured), {army, other});
        break;
    case ChronicleEntry::Moved:
        line = e.units == 1 ? fillText(text(T::MovedOne), {army, from, country})
                            : fillText(text(T::Moved), {army, units, from, country});
        break;
    case ChronicleEntry::MissionDone:
        line = fillText(text(T::MissionDone), {army});
        break;
    case ChronicleEntry::Victory:
        line = fillText(text(T::Victory), {army});
        break;
    case ChronicleEntry::TurnRestarted:
        line = fillText(text(T::TurnRestarted), {army});
        break;
    case ChronicleEntry::UnitsSeen:
        line = fillText(text(T::UnitsSeen),
                        {country, army, (e.units > 0 ? "+" : "") + std::to_string(e.units)});
        break;
    }
    // An entry that was taken back keeps its line, prefixed by the taken-back phrase.
    return e.takenBack ? text(T::TakenBack) + line : line;
}

std::vector<std::string> chronicleLines(const Chronicle& chronicle, const GameState& s,
                                        const PhraseTable& phrases) {
    std::vector<std::string> lines;
    lines.reserve(chronicle.entries().size());
    for (const ChronicleEntry& e : chronicle.entries())
        lines.push_back(chronicleLine(e, s, phrases));
    return lines;
}

std::string oddsLine(const GameState& s, const PhraseTable& phrases) {
    // The range test counts the modes numbered from PickUp to AutoThrows as setting up or fighting
    // an attack.
    const bool attacking = s.currentMode >= mode::PickUp && s.currentMode <= mode::AutoThrows;
    const i16 defender = s.firstCountry;
    // Without picked-up units or with an empty defender there is nothing to work out, and the line
    // is empty.
    if (!attacking || s.pickUp <= 0 || !isCountry(defender) || unitsOn(s, defender) <= 0) return {};
    const int lang = phrases.language();
    const std::string country = countryName(s, defender);
    const std::string attack = std::to_string(s.pickUp),
                      defence = std::to_string(unitsOn(s, defender));
    const auto odds = oddsTable(s.optimiseDefenceDice).battle(s.pickUp, unitsOn(s, defender));
    // The odds table has no entry for these unit counts, so the line gives only country, attack
    // and defence.
    if (!odds)
        return fillText(chronicleText(ChronicleText::OddsBeyondTable, lang),
                        {country, attack, defence});
    return fillText(chronicleText(ChronicleText::Odds, lang),
                    {country, attack, defence, decimalText(100 * odds->conquest, 1, lang),
                     decimalText(odds->attackerLoss, 2, lang),
                     decimalText(odds->defenderLoss, 2, lang)});
}

std::vector<std::string> luckLines(const Chronicle& chronicle, const GameState& s,
                                   const PhraseTable& phrases) {
    const int lang = phrases.language();
    const auto luck = luckOf(chronicle);
    std::vector<std::string> lines;
    for (i16 a = 1; a <= kArmies; ++a) {
        const Luck& l = luck[ix(a)];
        // An army that never threw or was thrown against gets no line.
        if (l.throws == 0) continue;
        const ChronicleText verdict = l.verdict() == Luck::Lucky     ? ChronicleText::Lucky
                                      : l.verdict() == Luck::Unlucky ? ChronicleText::Unlucky
                                                                     : ChronicleText::AsExpected;
        const std::string expected = decimalText(l.expected, 1, lang);
        const std::string lost = decimalText(l.lost, 0, lang);
        lines.push_back(
            lost == "1" ? fillText(chronicleText(ChronicleText::LuckOne, lang),
                                   {armyName(s, a), expected, chronicleText(verdict, lang)})
                        : fillText(chronicleText(ChronicleText::Luck, lang),
                                   {armyName(s, a), lost, expected, chronicleText(verdict, lang)}));
    }
    return lines;
}

} // namespace tarkhal
