#pragma once

#include "orbits/bodystar.h"
#include "orbits/bodyworld.h"
#include "core/trand.h"

#include <cstdint>
#include <initializer_list>

namespace bodyworld_test {

struct Digits {
    char port = 'C';
    int16_t size = 5;
    int16_t atmosphere = 6;
    int16_t hydrographics = 5;
    int16_t population = 6;
    int16_t government = 5;
    int16_t law = 5;
    int16_t tech = 8;
};

void setDigits(TMAINWORLD& world, const Digits& digits);

// A G2 V star at the root with one world dropped in at orbit 3 (1 AU); the
// star owns the world.
struct StarAndWorld {
    TBODYSTAR star{nullptr};
    TBODYWORLD* world;

    explicit StarAndWorld(const Digits& digits = {}, double orbit = 3.0);
};

// A dice stream seeded with `seed`.
inline TRAND diceFrom(uint32_t seed)
{
    TRAND dice;
    dice.SRAND(static_cast<int32_t>(seed));
    return dice;
}

// One throw of `dice` dice; a value of 0 takes whatever the throw gives.
struct Throw {
    int16_t dice;
    int16_t value;
};

// Dice whose next throws are `throws`, found by searching the states.
inline TRAND diceThrowing(std::initializer_list<Throw> throws)
{
    for (uint32_t s = 1;; ++s) {
        TRAND probe;
        probe.state = s;
        bool all = true;
        for (const Throw& t : throws) {
            const int16_t got = probe.D(t.dice);
            all = all && (t.value == 0 || got == t.value);
        }
        if (all) {
            TRAND dice;
            dice.state = s;
            return dice;
        }
    }
}

}  // namespace bodyworld_test
