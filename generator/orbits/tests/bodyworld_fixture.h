#pragma once

#include "orbits/bodystar.h"
#include "orbits/bodyworld.h"
#include "core/trand.h"

#include <cstdint>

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

}  // namespace bodyworld_test
