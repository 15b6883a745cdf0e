/*
 * Holds the chronicle's texts as English and Italian pairs in the order of ChronicleText, with
 * placeholders {1}, {2} and so on where values go. A count of one has its own text ("1 unit")
 * beside the plural one. chronicleText hands the table with an id and a language to pickText.
 * decimalText writes numbers with the language's decimal sign. The table's size is
 * ChronicleText::Count, so a list with more pairs than the enum has values does not compile.
 */
#include "lang/chronicle_phrases.h"

#include "lang/text_pairs.h"

#include <cstdio>

namespace tarkhal {

namespace {

// In the order of ChronicleText. The Italian army names are plural ("Armate
// rosse"), so are the Italian verbs after them.
constexpr std::array<TextPair, static_cast<std::size_t>(ChronicleText::Count)> kTexts{{
    {"Turn {1}: {2}", "Turno {1}: {2}"},
    {"{1} places 1 unit on {2}.", "{1} piazzano 1 unità su {2}."},
    {"{1} places {2} units on {3}.", "{1} piazzano {2} unità su {3}."},
    {"{1} attacks {2} ({3}) from {4}: {5} against {6}; the attacker loses {7}, the defender {8}.",
     "{1} attaccano {2} ({3}) da {4}: {5} contro {6}; l'attaccante perde {7}, il difensore {8}."},
    {"{1} conquers {2} from {3} and moves in 1 unit.",
     "{1} conquistano {2} a {3} e vi portano 1 unità."},
    {"{1} conquers {2} from {3} and moves in {4} units.",
     "{1} conquistano {2} a {3} e vi portano {4} unità."},
    {"{1} is wiped out by {2}.", "{1} sono annientate da {2}."},
    {"{1} earns a card.", "{1} ricevono una carta."},
    {"{1} trades three cards for {2} units.", "{1} scambiano tre carte per {2} unità."},
    {"{1} takes the cards of {2}.", "{1} prendono le carte di {2}."},
    {"{1} moves 1 unit from {2} to {3}.", "{1} spostano 1 unità da {2} a {3}."},
    {"{1} moves {2} units from {3} to {4}.", "{1} spostano {2} unità da {3} a {4}."},
    {"{1} has accomplished its mission.", "{1} hanno compiuto la missione."},
    {"{1} wins the war!", "{1} vincono la guerra!"},
    {"{1} starts the turn again: the lines marked taken back were undone.",
     "{1} ricominciano il turno: le righe segnate come annullate non valgono più."},
    {"[taken back] ", "[annullato] "},
    {"{1} ({2}): {3} units.", "{1} ({2}): {3} unità."},
    {"Attack on {1} with {2} against {3}: conquest {4}%, expected losses {5} (attacker) and {6} "
     "(defender).",
     "Attacco a {1} con {2} contro {3}: conquista {4}%, perdite attese {5} (attaccante) e {6} "
     "(difensore)."},
    {"Attack on {1} with {2} against {3}: too many units for the table of odds.",
     "Attacco a {1} con {2} contro {3}: troppe unità per la tabella delle probabilità."},
    {"{1}: lost {2} units in battle, {3} expected: {4}.",
     "{1}: {2} unità perse in battaglia, {3} attese: {4}."},
    {"{1}: lost 1 unit in battle, {2} expected: {3}.",
     "{1}: 1 unità persa in battaglia, {2} attese: {3}."},
    {"lucky", "fortunate"},
    {"unlucky", "sfortunate"},
    {"as expected", "come previsto"},
    {"War chronicle", "Cronaca della guerra"},
    {"Charts of the war", "Grafici della guerra"},
    {"War chr&onicle", "Cro&naca della guerra"},
    {"&Charts of the war", "Gra&fici della guerra"},
    {"Countries", "Territori"},
    {"Units", "Unità"},
    {"Cards", "Carte"},
    {"Save as PNG...", "Salva come PNG..."},
    {"Copy", "Copia"},
    {"The war is over. See the charts of the war?",
     "La guerra è finita. Vuoi vedere i grafici della guerra?"},
    {"The war \"{1}\" could not be saved: {2}.",
     "Non è stato possibile salvare la guerra \"{1}\": {2}."},
}};

} // namespace

// The id and language pass unchanged to pickText together with the table; which text a language
// gets is decided there.
const char* chronicleText(ChronicleText id, int language) {
    return pickText(kTexts, id, language);
}

// Builds the number with the C library's fixed-point formatting into a 32-byte buffer, then adapts
// the decimal sign to the language.
std::string decimalText(double value, int places, int language) {
    char text[32];
    // The value is rounded to the given places: 3.14159 gives "3.14" at 2 and "3" at 0. A negative
    // places counts as no precision given, which means six places.
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string out = text;
    // Language 1 swaps the decimal point for a comma, so 3.14159 at 2 places reads "3,14". Any
    // other language keeps the point. %f writes no grouping separators, so the point is the only
    // character to change.
    if (language == 1)
        for (char& c : out)
            if (c == '.') c = ',';
    return out;
}

} // namespace tarkhal
