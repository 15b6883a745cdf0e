/*
 * Turns an Advice into one line of text. Each step picks a window text in the given language, and
 * fillText puts the counts and country names into it. countryList joins the unit pairs with
 * commas.
 */
#include "ai/advice_text.h"

#include "lang/chronicle_phrases.h"
#include "lang/window_texts.h"
#include "model/board_reads.h"

namespace tarkhal {

namespace {

// "3 on Alaska, 2 on Ontario" or "Kamchatka with 5, Yakutsk with 3".
std::string countryList(const std::vector<std::pair<i16, i16>>& units, const GameState& s,
                        WindowText each, bool unitsFirst, int language) {
    std::string list;
    for (const auto& [country, n] : units) {
        if (!list.empty()) list += ", ";
        const std::string name = countryName(s, country), count = std::to_string(n);
        // unitsFirst sets the order of the two values: count then name for placement, name then
        // count for attackers.
        list += unitsFirst ? fillText(windowText(each, language), {count, name})
                           : fillText(windowText(each, language), {name, count});
    }
    return list;
}

} // namespace

std::string adviceText(const Advice& a, const GameState& s, int language) {
    using T = WindowText;
    auto text = [language](T id, std::initializer_list<std::string> values) {
        return fillText(windowText(id, language), values);
    };
    switch (a.step) {
    case Advice::Step::Trade: {
        std::vector<std::string> slots;
        for (i16 slot : a.cardSlots) slots.push_back(std::to_string(slot));
        // Pads with empty strings when fewer than three slots were found and drops any beyond
        // three, so the three reads below stay in range.
        slots.resize(3);
        return text(T::AdviceTrade, {slots[0], slots[1], slots[2], std::to_string(a.setValue)});
    }
    case Advice::Step::Place: {
        const std::string where = countryList(a.units, s, T::AdviceUnitsOn, true, language);
        return text(a.keepSet ? T::AdviceKeepAndPlace : T::AdvicePlace, {where});
    }
    case Advice::Step::Attack: {
        const std::string target = countryName(s, a.to),
                          from = countryList(a.units, s, T::AdviceAttacker, false, language);
        // A negative chance means the counts lie beyond the odds table, so the text without a
        // percentage is used.
        if (a.conquest < 0) return text(T::AdviceAttackBeyondOdds, {target, from});
        // conquest is a fraction: 0.8734 shows as 87.3, with one decimal.
        return text(T::AdviceAttack, {target, from, decimalText(100 * a.conquest, 1, language)});
    }
    case Advice::Step::Move:
        return text(T::AdviceMove,
                    {std::to_string(a.moved), countryName(s, a.from), countryName(s, a.to)});
    case Advice::Step::Pass:
        return text(T::AdvicePass, {});
    case Advice::Step::None:
        break;
    }
    // None, and any step the switch does not return for, gives the no-advice text.
    return text(T::AdviceNone, {});
}

} // namespace tarkhal
