/*
 * Fills each numbered slot of a PhraseTable with one language's text from phraseDefs and reads
 * slots back by number. Numbers with no definition keep an empty text, and a read outside 0..214
 * returns one shared empty string.
 */
#include "lang/phrases.h"

namespace tarkhal {

void PhraseTable::build(int language) {
    if (language != kEnglish && language != kItalian) return;
    for (const PhraseDef& def : phraseDefs()) {
        if (def.index < 0 || def.index >= kPhraseCount) continue;
        text_[static_cast<std::size_t>(def.index)] =
            language == kItalian ? def.italian : def.english;
    }
    language_ = language;
}

const std::string& PhraseTable::operator[](int index) const {
    static const std::string empty;
    if (index < 0 || index >= kPhraseCount) return empty;
    return text_[static_cast<std::size_t>(index)];
}

} // namespace tarkhal
