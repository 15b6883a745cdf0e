#include "ai/army_sight.h"

#include "model/board_reads.h"

#include <algorithm>
#include <vector>

namespace tarkhal {

namespace {

// The mission to hold 24 countries, which the deal never takes out of the draw.
constexpr i16 kTwentyFourCountries = 13;

// One of `count` (> 0) things, evenly.
std::size_t drawOne(RandomSource& random, std::size_t count) {
    const auto k = static_cast<std::size_t>(random.rnd() * static_cast<double>(count));
    return std::min(k, count - 1);
}

// The kinds in the other armies' hands and in the pack are one pool: which of
// them an army holds is as unknown to the others as what lies in the pack.
void dealCardsAgain(GameState& s, i16 army, RandomSource& random) {
    std::vector<i16> pool;
    std::vector<i16*> hands;
    for (int kind = 1; kind <= 4; ++kind)
        pool.insert(pool.end(), static_cast<std::size_t>(std::max<i16>(0, s.cardsInPack[ix(kind)])),
                    static_cast<i16>(kind));
    for (int a = 1; a <= kArmies; ++a) {
        if (a == army) continue;
        for (int slot = 1; slot <= kCardSlots; ++slot) {
            i16& card = s.players[ix(a)].cards[ix(slot)];
            if (card < 1 || card > 4) continue;
            pool.push_back(card);
            ++s.cardsInPack[ix(card)];
            hands.push_back(&card);
        }
    }
    // In a fixed order, so that wars differing only in what is hidden give one deal.
    std::sort(pool.begin(), pool.end());
    for (i16* card : hands) {
        const std::size_t k = drawOne(random, pool.size());
        *card = pool[k];
        --s.cardsInPack[ix(*card)];
        pool[k] = pool.back();
        pool.pop_back();
    }
}

// Every mission the other armies may hold, theirs and those not dealt, goes
// back into one draw, and each of them draws again as the deal does: not its
// own wipe-out, nor one another army drew (but for the 24 countries, which
// stays in the draw). A mission done was told to every
// player and stays. False when the draw left an army only its own wipe-out.
bool drawMissions(GameState& s, i16 army, RandomSource& random) {
    std::vector<i16> dealt;
    std::vector<i16> pool;
    // With fewer than three armies the deal draws no wipe-out mission.
    const i16 first = s.playersAtWar < 3 ? 7 : 1;
    for (i16 m = first; m < kMissions; ++m)
        if (s.missions[ix(m)].missionAvailable) pool.push_back(m);
    for (i16 a = 1; a <= kArmies; ++a) {
        const i16 m = s.players[ix(a)].mission;
        const bool done = (s.missionDoneBits & (1u << a)) != 0;
        if (a == army || done || m < 1 || m >= kMissions) continue;
        if (m != kTwentyFourCountries) pool.push_back(m);
        dealt.push_back(a);
    }
    std::sort(pool.begin(), pool.end());
    for (i16 a : dealt) {
        std::vector<std::size_t> fits;
        for (std::size_t k = 0; k < pool.size(); ++k)
            if (pool[k] != a) fits.push_back(k);
        if (fits.empty()) return false;
        const std::size_t k = fits[drawOne(random, fits.size())];
        s.players[ix(a)].mission = pool[k];
        if (pool[k] == kTwentyFourCountries) continue; // any number may hold it
        s.missions[ix(pool[k])].missionAvailable = false;
        pool[k] = pool.back();
        pool.pop_back();
    }
    for (i16 m : pool) s.missions[ix(m)].missionAvailable = true;
    return true;
}

void dealMissionsAgain(GameState& s, i16 army, RandomSource& random) {
    const GameState before = s;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (drawMissions(s, army, random)) return;
        s = before;
    }
}

} // namespace

void hideWhatArmyCannotSee(GameState& s, i16 army, RandomSource& random) {
    if (!s.CardsUp) dealCardsAgain(s, army, random);
    if (s.missionsOn) dealMissionsAgain(s, army, random);
}

} // namespace tarkhal
